#include "tests/game/hands/throwing/throwing_fixture.h"

#include <glm/geometric.hpp>

#include "engine/assets/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_world.h"
#include "game/core/pooling/generic_pool.h"
#include "game/core/pooling/generic_pooler.h"
#include "game/hands/content_types.h"
#include "game/objects/content_types.h"
#include "game/progression/skins/content_types.h"

namespace testing_support {

ThrowingFixture::ThrowingFixture() {
  Hands::RegisterContentTypes();
  Skins::RegisterContentTypes();
  Levels::RegisterObjectTypes();
  engine::assets::TypeRegistry::Global().AddComponent<Crate>("Crate");
  Profile::PlayerProfile::SetTurorialPassed(true);
  engine::assets::LoadReport report;
  const auto* physics = game.Load<engine::physics::PhysicsConfig>("config/physics.json", report);
  EXPECT_NE(physics, nullptr) << report.ToString();
  // The expectation above records a failure but does not leave the constructor, so the null case
  // still has to be kept from the dereference.
  if (physics != nullptr) physics->ApplyTo(engine::physics::PhysicsWorld::For(world));
  tracker = &world.MainScene()
                 .CreateObject("Level objects")
                 .AddComponent<Levels::DynamicObjectsHandler>();
}

const engine::assets::Template& ThrowingFixture::GameTemplate(const std::string& path) {
  engine::assets::LoadReport report;
  const auto* t = game.Load<engine::assets::Template>(path, report);
  EXPECT_FALSE(report.HasErrors()) << report.ToString();
  // A reference must be returned, so a missing template ends the test by exception instead of
  // going on after the failed expectation.
  if (t == nullptr) throw std::runtime_error("no template " + path);
  return *t;
}

Enemies::Enemy& ThrowingFixture::SpawnAt(const engine::Vector3& at) {
  engine::GameObject* root = engine::assets::Instantiate(LoadTemplate("templates/test_enemy.json"),
                                                         nullptr, at, engine::IdentityRotation);
  enemy = root->GetComponent<Enemies::Enemy>();
  // One frame runs before the enemy is handed out, so callers get it after its first step.
  Steps(1);
  return *enemy;
}

Crate& ThrowingFixture::CrateAt(const engine::Vector3& at, const engine::Vector3& size) {
  engine::GameObject& object = world.MainScene().CreateObject("Crate");
  object.GetTransform().SetPosition(at);
  object.AddComponent<engine::physics::BoxCollider>().SetSize(size);
  return object.AddComponent<Crate>();
}

engine::Ray ThrowingFixture::TapAt(const engine::Vector3& point) {
  const engine::Vector3 eyes(0.0f, kEyeHeight, 0.0f);
  // The direction has length 1: a point at (0, 1.6, 8) is (0, 0, 8) from the eyes and gives (0, 0,
  // 1). The point must differ from the eye position, since a zero vector has no direction.
  return {eyes, glm::normalize(point - eyes)};
}

bool ThrowingFixture::ThrowAt(Hands::TapHand& hand, const engine::Vector3& point) {
  const std::size_t before = tracker->TrackedCount();
  hand.Tap(TapAt(point));
  return StepUntil([&] { return tracker->TrackedCount() > before; }, 1.0f);
}

int ThrowingFixture::InUse(const std::string& templatePath) {
  const Pooling::GenericPool* pool = genericPooler->FindPool(GameTemplate(templatePath));
  // A template whose pool was not created counts as 0, the same as a pool with nothing out.
  return pool != nullptr ? pool->InUseElementsCount() : 0;
}

int ThrowingFixture::Waiting(const std::string& templatePath) {
  const Pooling::GenericPool* pool = genericPooler->FindPool(GameTemplate(templatePath));
  return pool != nullptr ? pool->AvailableElementsCount() : 0;
}

}  // namespace testing_support

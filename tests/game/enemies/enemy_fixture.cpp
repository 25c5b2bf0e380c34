/*
 * Builds the small world the enemy tests run in and gives them helpers to load, spawn, step and
 * look things up. The constructor registers the content types, makes the floor and the poolers,
 * and turns the global hub signals into strings in `hub`. Spawn must come before the helpers that
 * read `enemy`, such as Bone and Movement. Time moves only when a test steps frames, so tests can
 * count exactly what happens in each.
 */
#include "tests/game/enemies/enemy_fixture.h"

#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "game/core/audio/content_types.h"
#include "game/core/hub/hub.h"
#include "game/core/pooling/auto_pooler.h"
#include "game/core/pooling/content_types.h"
#include "game/core/pooling/generic_pool.h"
#include "game/core/pooling/generic_pooler.h"
#include "game/enemies/content_types.h"
#include "game/enemies/elements/conditon_message.h"

namespace testing_support {

EnemyFixture::EnemyFixture() {
  // Types must be registered before the first template is read, which happens further down in this
  // constructor.
  Pooling::RegisterContentTypes();
  Audio::RegisterContentTypes();
  Enemies::RegisterContentTypes();
  auto& registry = engine::assets::TypeRegistry::Global();
  // The test doubles are registered under names so that the test templates can use them like the
  // game's own components.
  registry.AddComponent<ScriptedMovement>("ScriptedMovement");
  registry.AddComponent<TestArmour>("TestArmour");
  registry.AddComponent<TestBlackHole>("TestBlackHole");
  engine::GameObject& floor = world.MainScene().CreateObject("Floor");
  // The box is 1 high and centred at -0.5, which puts the walking surface at y = 0.
  floor.GetTransform().SetPosition(engine::Vector3(0, -0.5f, 0));
  floor.AddComponent<engine::physics::BoxCollider>().SetSize(engine::Vector3(50, 1, 50));
  engine::GameObject& poolers = world.MainScene().CreateObject("Poolers");
  genericPooler = &poolers.AddComponent<Pooling::GenericPooler>();
  autoPooler = &poolers.AddComponent<Pooling::AutoPooler>();
  // SoundsPlaying looks up its pool by this same template.
  autoPooler->AudioObjectTemplate = &LoadTemplate("templates/audio_object.json");
  subscriptions.Add(Data::Hub::EnemyDied.Subscribe(
      [this](Enemies::Enemy* const& e) { hub.push_back(e == enemy ? "died" : "died (another)"); }));
  subscriptions.Add(Data::Hub::EnemyAttack.Subscribe([this] { hub.push_back("attack"); }));
  subscriptions.Add(
      Data::Hub::EnemyConditionAdded.Subscribe([this](const Data::Elements::ConditonMessage& m) {
        hub.push_back("added " + m.Condition.Element->Id());
      }));
  subscriptions.Add(
      Data::Hub::EnemyConditionRemoved.Subscribe([this](const Data::Elements::ConditonMessage& m) {
        hub.push_back("removed " + m.Condition.Element->Id());
      }));
}

EnemyFixture::~EnemyFixture() = default;

const Data::Symbol* EnemyFixture::Element(const std::string& name) {
  engine::assets::LoadReport report;
  const auto* s = assets.Load<Data::Symbol>("config/elements/" + name + ".json", report);
  EXPECT_NE(s, nullptr) << report.ToString();
  return s;
}

const engine::assets::Template& EnemyFixture::LoadTemplate(const std::string& path) {
  engine::assets::LoadReport report;
  const auto* t = assets.Load<engine::assets::Template>(path, report);
  // Errors in the file fail the test but let it go on with what was read; only a missing template
  // throws, as there is nothing to return a reference to.
  EXPECT_FALSE(report.HasErrors()) << report.ToString();
  if (t == nullptr) throw std::runtime_error("no template " + path);
  return *t;
}

Enemies::Enemy& EnemyFixture::Spawn(const std::string& path) {
  engine::GameObject* root = engine::assets::Instantiate(LoadTemplate(path));
  enemy = root->GetComponent<Enemies::Enemy>();
  // This frame also counts on the game clock, so a test starts one step after the world did.
  Steps(1);  // everything starts
  return *enemy;
}

void EnemyFixture::RunUntil(float seconds) {
  // The target is a point on the clock, not a length of time. The tolerance absorbs rounding:
  // fifty added steps of 0.02 may come out just under 1.0 and would otherwise cost an extra frame.
  while (engine::Time::GameTime() < seconds - 1e-4f)
    Steps(1);
}

int EnemyFixture::SoundsPlaying() const {
  const Pooling::GenericPool* pool = autoPooler->FindPool(*autoPooler->AudioObjectTemplate);
  // No pool for the template counts as no sounds playing.
  return pool != nullptr ? pool->InUseElementsCount() : 0;
}

// Matches the object's name exactly and throws for an unknown one, so a typo ends the test with a
// clear message.
Enemies::EnemyBone& EnemyFixture::Bone(const std::string& name) const {
  for (const auto& bone : enemy->Body()->AllBones())
    if (bone->GetGameObject().Name() == name) return *bone;
  throw std::runtime_error("no bone " + name);
}

// Only for enemies whose template uses ScriptedMovement, as the test enemy's does.
ScriptedMovement& EnemyFixture::Movement() const {
  return *dynamic_cast<ScriptedMovement*>(enemy->Movement());
}

}  // namespace testing_support

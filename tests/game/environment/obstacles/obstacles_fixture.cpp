#include "tests/game/environment/obstacles/obstacles_fixture.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/environment/content_types.h"
#include "game/environment/fx/content_types.h"
#include "game/environment/obstacles/content_types.h"

namespace testing_support {

ObstaclesFixture::ObstaclesFixture() {
  FX::RegisterContentTypes();
  Envirnoment::RegisterContentTypes();
  Envirnoment::RegisterObstacleTypes();
  level = &world.CreateScene("Level");
  levelRoot = &level->CreateObject("Props");
}

engine::GameObject* ObstaclesFixture::Build(const engine::assets::Template& source,
                                            const engine::Vector3& at) {
  engine::GameObject* root =
      engine::assets::Instantiate(source, &levelRoot->GetTransform(), at, engine::IdentityRotation);
  Steps(1);
  return root;
}

const engine::assets::Template& ObstaclesFixture::TestTemplate(const std::string& name) {
  engine::assets::LoadReport report;
  const auto* t = testAssets.Load<engine::assets::Template>("templates/" + name + ".json", report);
  EXPECT_FALSE(report.HasErrors()) << report.ToString();
  if (t == nullptr) throw std::runtime_error("no template " + name);
  return *t;
}

const Data::Symbol* ObstaclesFixture::GameElement(const std::string& name) {
  engine::assets::LoadReport report;
  const auto* s = game.Load<Data::Symbol>("config/elements/" + name + ".json", report);
  EXPECT_NE(s, nullptr) << report.ToString();
  return s;
}

Crate& ObstaclesFixture::Target(const engine::Vector3& at, int colliders) {
  engine::GameObject& object = world.MainScene().CreateObject("Target");
  object.GetTransform().SetPosition(at);
  for (int i = 0; i < colliders; ++i) {
    engine::GameObject& part = world.MainScene().CreateObject("Part");
    part.GetTransform().SetParent(&object.GetTransform(), false);
    part.GetTransform().SetLocalPosition(engine::Vector3(0.0f, 0.3f * static_cast<float>(i), 0.0f));
    part.AddComponent<engine::physics::SphereCollider>().SetRadius(0.1f);
  }
  Crate& crate = object.AddComponent<Crate>();
  Steps(1);
  return crate;
}

}  // namespace testing_support

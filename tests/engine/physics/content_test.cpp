/*
 * Loads physics settings and a scene from content files and checks that they give the same
 * behaviour as objects built in code. The content types are registered first, then the config is
 * loaded and applied to the world's physics, and after that the scene is loaded and stepped. A
 * second test reads layer masks from short JSON texts and looks at both the mask and the report of
 * problems.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/asset_database.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/content_types.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using engine::Vector3;

TEST(PhysicsContent, ScenesBuildCollidersAndBodiesAndTheConfigSetsTheMatrix) {
  engine::physics::RegisterContentTypes();
  engine::assets::AssetDatabase assets(PHYSICS_CONTENT_DIR, "data/");
  engine::World world{engine::WorldSettings{0.02f}};
  auto& scenes = world.AddSystem(std::make_unique<engine::assets::SceneManager>(world, assets));
  engine::assets::LoadReport report;
  const auto* config = assets.Load<engine::physics::PhysicsConfig>("config/physics.json", report);
  ASSERT_NE(config, nullptr);
  auto& physics = engine::physics::PhysicsWorld::For(world);
  // Loading alone changes nothing in the world; the settings take effect here, ahead of the scene
  // that is run under them.
  config->ApplyTo(physics);
  EXPECT_FALSE(physics.Settings().collisionMatrix.Collides(8, 9));
  // Layer 8 still meets itself: what the config switches off is a pair of layers, not a whole
  // layer.
  EXPECT_TRUE(physics.Settings().collisionMatrix.Collides(8, 8));

  engine::Scene* yard = scenes.LoadScene("yard");
  ASSERT_NE(yard, nullptr);
  auto* crate = yard->Find("Crate")->GetComponent<engine::physics::Rigidbody>();
  EXPECT_EQ(crate->Mass(), 4.0f);
  EXPECT_EQ(crate->Constraints(), engine::physics::Freeze::Rotation);
  auto* zone = yard->Find("Zone")->GetComponent<engine::physics::CapsuleCollider>();
  EXPECT_TRUE(zone->IsTrigger());
  EXPECT_EQ(zone->Direction(), engine::physics::CapsuleAxis::X);
  // 50 steps of 0.02 s are one second, enough for the crate to land and for the ghost to pass -5.
  for (int i = 0; i < 50; ++i)
    world.Step(0.02f);
  EXPECT_NEAR(yard->Find("Crate")->GetTransform().Position().y, 0.5f, 0.05f) << "rests";
  EXPECT_LT(yard->Find("Ghost")->GetTransform().Position().y, -5.0f)
      << "layers 8 and 9 pass through each other, under the configured gravity";
  EXPECT_EQ(physics.Settings().fallLimit, -8.0f);
  // A further second takes the ghost to the limit of -8, where it must stop and not fall on.
  for (int i = 0; i < 50; ++i)
    world.Step(0.02f);
  const auto* ghost = yard->Find("Ghost")->GetComponent<engine::physics::Rigidbody>();
  EXPECT_TRUE(ghost->IsSleeping()) << "stopped below the configured fall limit";
  EXPECT_NEAR(ghost->Position().y, -8.0f, 0.5f);
  // Triggers are asked for explicitly because the zone is one. The ray starts at x = -5 and meets
  // the capsule's end at -2, well within its reach of 10.
  const auto hit = physics.Raycast(engine::Ray{Vector3(-5, 5, 0), Vector3(1, 0, 0)}, 10.0f,
                                   engine::physics::Layers::DefaultQueryMask,
                                   engine::physics::QueryTriggers::Collide);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, -2.0f, 1e-3f) << "the capsule lies along x";
}

TEST(PhysicsContent, ALayerMaskIsWrittenAsItsLayersAndALayerOutOfRangeIsAnError) {
  using engine::physics::LayerMask;
  // Gives back the report's text, empty when nothing was wrong. The mask is the caller's and is
  // reused from call to call, so the empty list further down must clear the layers read before it.
  const auto read = [](const char* text, LayerMask& mask) {
    engine::assets::LoadReport report;
    engine::assets::ReadContext context(report, "hand.json", text, nullptr);
    engine::assets::FieldCodec<LayerMask>::Read(engine::assets::Json::parse(text), mask, context);
    return report.ToString();
  };
  LayerMask mask;
  EXPECT_EQ(read("[0, 9, 10]", mask), "");
  EXPECT_EQ(mask, LayerMask::Of(0).With(9).With(10));
  EXPECT_EQ(read("[]", mask), "");
  EXPECT_EQ(mask, LayerMask::None());
  // 32 is just past the last layer, -1 is below the first and a name is no number; each is dropped
  // on its own and 9 survives.
  const std::string problems = read("[9, 32, -1, \"Default\"]", mask);
  EXPECT_EQ(mask, LayerMask::Of(9)) << "the good layers are kept";
  EXPECT_NE(problems.find("a layer from 0 to 31"), std::string::npos) << problems;
  EXPECT_NE(read("9", mask).find("a list of layers"), std::string::npos);
}

}  // namespace

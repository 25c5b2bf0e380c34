#include "engine/meshcut/blade.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/meshcut/cuttable.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/content_types.h"
#include "engine/render/renderer.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::meshcut::Blade;
using engine::meshcut::Cuttable;
using engine::render::MeshRenderer;
using engine::render::Renderer;

// A capsule in a level scene, and a blade in the main scene whose plane (facing +X) runs through
// the capsule's middle unless moved.
struct BladeTest : testing::Test {
  engine::World world;
  engine::Scene& level = world.CreateScene("Level");
  GameObject& target = level.CreateObject("Target");
  MeshRenderer& renderer = target.AddComponent<MeshRenderer>();
  Cuttable& cuttable = target.AddComponent<Cuttable>();
  Blade& blade = world.MainScene().CreateObject("Blade").AddComponent<Blade>();

  BladeTest() {
    renderer.SetMesh("Capsule");
    target.GetTransform().SetPosition({0, 1, 0});
    blade.GetTransform().SetPosition({0, 1, -0.4f});
  }

  // Every piece in the level scene.
  std::vector<GameObject*> Pieces() const {
    std::vector<GameObject*> pieces;
    for (GameObject* root : level.RootObjects()) {
      if (root != &target) pieces.push_back(root);
    }
    return pieces;
  }
};

TEST_F(BladeTest, ACutHidesTheRendererAndPartsTwoPiecesAlongThePlane) {
  EXPECT_EQ(blade.BeginNewCut(), 1);
  EXPECT_FALSE(renderer.Enabled());
  const std::vector<GameObject*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  for (GameObject* piece : pieces) {
    const auto* drawn = piece->GetComponent<Renderer>();
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(drawn->OwnMesh(), nullptr);
    EXPECT_GT(drawn->OwnMesh()->TriangleCount(), 0u);
    EXPECT_EQ(piece->Layer(), blade.DebrisLayer());
    EXPECT_EQ(piece->GetComponent<Cuttable>(), nullptr) << "the default limit is spent";
    const auto* box = piece->GetComponent<engine::physics::BoxCollider>();
    const auto* body = piece->GetComponent<engine::physics::Rigidbody>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(body, nullptr);
    // Half a capsule of diameter 1 and height 2, on its own side of x = 0, moving away from it.
    const Vector3 at = piece->GetTransform().Position();
    EXPECT_NEAR(box->Size().x, 0.5f, 1e-3f);
    EXPECT_NEAR(box->Size().y, 2.0f, 1e-3f);
    EXPECT_NEAR(std::abs(at.x), 0.25f, 1e-3f);
    EXPECT_NEAR(at.y, 1.0f, 1e-3f);
    EXPECT_GT(body->Velocity().x * at.x, 0.0f);
  }
}

TEST_F(BladeTest, HeldOnARendererItCutsItOnceUnderTheDefaultLimit) {
  int cuts = 0;
  for (int frame = 0; frame < 50; ++frame)
    cuts += blade.BeginNewCut();
  EXPECT_EQ(cuts, 1);
  EXPECT_EQ(blade.CutCount(), 1);
  EXPECT_EQ(Pieces().size(), 2u);
}

TEST_F(BladeTest, UnderAHigherLimitAPieceIsCutAgainAcrossTheFirstCut) {
  cuttable.SetLimit(2);
  ASSERT_EQ(blade.BeginNewCut(), 1);
  for (GameObject* piece : Pieces()) {
    ASSERT_NE(piece->GetComponent<Cuttable>(), nullptr);
    EXPECT_EQ(piece->GetComponent<Cuttable>()->Limit(), 1);
  }
  // The same plane only touches the pieces along their caps.
  EXPECT_EQ(blade.BeginNewCut(), 0);
  // Turned to face up, it halves both; their pieces are spent.
  blade.GetTransform().SetRotation(engine::Euler({0, 0, 90}));
  EXPECT_EQ(blade.BeginNewCut(), 2);
  EXPECT_EQ(blade.BeginNewCut(), 0);
  EXPECT_EQ(Pieces().size(), 6u);
}

TEST_F(BladeTest, NothingCuttableInReachIsLeftAlone) {
  struct Place {
    const char* what;
    Vector3 position;
  };
  const Place cases[] = {
      {"too far in front", {0, 1, -1.2f}},
      {"in reach, but the plane passes beside it", {0.8f, 1, -0.3f}},
  };
  for (const Place& c : cases) {
    blade.GetTransform().SetPosition(c.position);
    EXPECT_EQ(blade.BeginNewCut(), 0) << c.what;
    EXPECT_TRUE(renderer.Enabled()) << c.what;
    EXPECT_TRUE(Pieces().empty()) << c.what;
  }
  // Not marked, or marked with no cut to spend.
  blade.GetTransform().SetPosition({0, 1, -0.4f});
  cuttable.SetLimit(0);
  EXPECT_EQ(blade.BeginNewCut(), 0);
  cuttable.SetLimit(1);
  cuttable.SetEnabled(false);
  EXPECT_EQ(blade.BeginNewCut(), 0);
  EXPECT_TRUE(Pieces().empty());
}

TEST_F(BladeTest, PiecesGoWithTheLevelSceneAndARestoredRendererIsCutAgain) {
  ASSERT_EQ(blade.BeginNewCut(), 1);
  cuttable.Restore();
  EXPECT_TRUE(renderer.Enabled());
  EXPECT_EQ(blade.BeginNewCut(), 1);
  std::vector<Ref<GameObject>> pieces;
  for (GameObject* piece : Pieces())
    pieces.emplace_back(*piece);
  ASSERT_EQ(pieces.size(), 4u);
  world.DestroyScene(level);
  for (const Ref<GameObject>& piece : pieces)
    EXPECT_FALSE(piece);
}

// A model is cut as it stands: an arm raised far above the body is where the blade finds it.
TEST(BladeOnAModel, ItCutsTheCurrentPose) {
  engine::render::RegisterContentTypes();
  engine::World world;
  GameObject& body = world.MainScene().CreateObject("Body");
  auto& renderer = body.AddComponent<engine::render::SkinnedMeshRenderer>();
  renderer.SetMesh("Humanoid");
  body.AddComponent<Cuttable>();
  GameObject& arm = world.MainScene().CreateObject("UpperArmR", &body.GetTransform());
  arm.GetTransform().SetPosition({0, 10, 0});
  Blade& blade = world.MainScene().CreateObject("Blade").AddComponent<Blade>();
  blade.GetTransform().SetPosition({0, 10.15f, -0.2f});
  blade.GetTransform().SetRotation(engine::Euler({0, 0, 90}));  // facing up, across the arm
  EXPECT_EQ(blade.BeginNewCut(), 1);
  EXPECT_FALSE(renderer.Enabled());
}

}  // namespace

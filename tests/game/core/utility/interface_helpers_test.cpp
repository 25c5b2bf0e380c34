// The helpers the screens stand on: rectangle edges, the animator's dominant layer, the event
// system made on demand, the screen captured at start-up and the per-frame property blocks.
#include <gtest/gtest.h>

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/utility/animator_ext.h"
#include "game/core/utility/engine_ext.h"
#include "game/core/utility/event_system_creator.h"
#include "game/core/utility/material_block_lookup.h"
#include "game/core/utility/resolution_detector.h"

namespace {

using engine::Vector2;
using Utility::EngineExt;

TEST(EngineExtEdges, EachSetterMovesOneEdgeAndKeepsTheOthers) {
  engine::World world;
  auto& parent = world.MainScene().CreateObject("Panel").AddComponent<engine::ui::RectTransform>();
  parent.SetSizeDelta({400.0f, 800.0f});
  auto& rect = world.MainScene()
                   .CreateObject("Bar", &parent.GetTransform())
                   .AddComponent<engine::ui::RectTransform>();
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});

  EngineExt::SetLeft(rect, 10.0f);
  EngineExt::SetRight(rect, 20.0f);
  EngineExt::SetTop(rect, 30.0f);
  EngineExt::SetBottom(rect, 40.0f);
  EXPECT_EQ(rect.OffsetMin(), Vector2(10.0f, 40.0f));
  EXPECT_EQ(rect.OffsetMax(), Vector2(-20.0f, -30.0f)) << "right and top are insets";
  EngineExt::SetLeft(rect, 0.0f);
  EXPECT_EQ(rect.OffsetMin(), Vector2(0.0f, 40.0f));
  EXPECT_EQ(rect.OffsetMax(), Vector2(-20.0f, -30.0f));
}

TEST(AnimatorExt, AnswersForTheLayerWithTheHighestWeight) {
  engine::anim::AnimatorController controller;
  controller.clips.push_back({});
  controller.clips.back().name = "Loop";
  controller.clips.back().length = 1.0f;
  controller.clips.back().loop = true;
  engine::anim::AnimatorLayer base;
  base.name = "Base Layer";
  base.defaultState = "Idle";
  base.states = {{"Idle", "Loop", 1.0f}};
  engine::anim::AnimatorLayer upper;
  upper.name = "Upper";
  upper.weight = 0.0f;
  upper.defaultState = "Wave";
  upper.states = {{"Wave", "Loop", 1.0f}};
  controller.layers = {base, upper};

  engine::World world;
  auto& animator = world.MainScene().CreateObject("Body").AddComponent<engine::anim::Animator>();
  animator.SetController(&controller);
  world.Step(0.02f);

  EXPECT_EQ(Utility::AnimatorExt::GetHighestWeightLayer(animator), 0);
  EXPECT_TRUE(Utility::AnimatorExt::IsPlayingState(animator, "Idle"));
  EXPECT_FALSE(Utility::AnimatorExt::IsInTransition(animator));
  animator.SetLayerWeight(1, 1.0f);
  EXPECT_EQ(Utility::AnimatorExt::GetHighestWeightLayer(animator), 0)
      << "a tie goes to the first layer";
  animator.SetLayerWeight(0, 0.5f);
  EXPECT_EQ(Utility::AnimatorExt::GetHighestWeightLayer(animator), 1);
  EXPECT_TRUE(Utility::AnimatorExt::IsPlayingState(animator, "Upper.Wave"));
  EXPECT_FALSE(Utility::AnimatorExt::IsPlayingState(animator, "Idle"));

  auto& unset = world.MainScene().CreateObject("Prop").AddComponent<engine::anim::Animator>();
  EXPECT_EQ(Utility::AnimatorExt::GetHighestWeightLayer(unset), std::nullopt);
  EXPECT_FALSE(Utility::AnimatorExt::IsPlayingState(unset, "Idle"));
}

TEST(EventSystemCreator, MakesTheEventSystemOnlyWhenTheWorldHasNone) {
  engine::World world;
  ASSERT_EQ(engine::ui::EventSystem::Current(false), nullptr);
  auto& first = world.MainScene().CreateObject("Boot");
  first.AddComponent<Utility::EventSystemCreator>();
  ASSERT_NE(engine::ui::EventSystem::Current(false), nullptr);
  ASSERT_EQ(first.GetTransform().ChildCount(), 1u);
  EXPECT_EQ(first.GetTransform().GetChild(0).GetGameObject().Name(), "EventSystem");

  auto& second = world.MainScene().CreateObject("Level boot");
  second.AddComponent<Utility::EventSystemCreator>();
  EXPECT_EQ(second.GetTransform().ChildCount(), 0u) << "one event system per world";
}

TEST(ResolutionDetector, KeepsTheScreenItCapturedAndTheWholeOfItIsSafe) {
  engine::World world;
  engine::input::InputSystem::For(world).SetScreenSize({540.0f, 960.0f});
  Utility::ResolutionDetector::Capture();
  engine::input::InputSystem::For(world).SetScreenSize({1080.0f, 2340.0f});
  EXPECT_EQ(Utility::ResolutionDetector::Width(), 540.0f);
  EXPECT_EQ(Utility::ResolutionDetector::Height(), 960.0f);
  const engine::ui::Rect safe = Utility::ResolutionDetector::SafeArea();
  EXPECT_EQ(safe.min, Vector2(0.0f));
  EXPECT_EQ(safe.max, Vector2(540.0f, 960.0f));
}

class MaterialBlocks : public ::testing::Test {
 protected:
  MaterialBlocks() { Utility::MaterialBlockLookup::Init(); }
  engine::render::MeshRenderer& MakeRenderer(const char* name) {
    return world.MainScene().CreateObject(name).AddComponent<engine::render::MeshRenderer>();
  }
  engine::World world;
};

TEST_F(MaterialBlocks, ChangesOfAFrameReachTheRendererTogetherAtTheFramesRoutine) {
  auto& body = MakeRenderer("Body");
  Utility::MaterialBlockLookup::SetFloat(body, "_DissolveAmount", 0.25f);
  Utility::MaterialBlockLookup::SetColor(body, "_Color", engine::Color{1, 0, 0, 1});
  EXPECT_FALSE(body.HasPropertyBlock()) << "queued until the frame's routine";
  ASSERT_NE(Utility::MaterialBlockLookup::Find(body), nullptr);
  world.Step(0.02f);
  EXPECT_EQ(body.PropertyBlock().GetFloat("_DissolveAmount"), 0.25f);
  EXPECT_EQ(body.PropertyBlock().GetColor("_Color"), (engine::Color{1, 0, 0, 1}));

  Utility::MaterialBlockLookup::SetFloat(body, "_DissolveAmount", 0.5f);
  world.Step(0.02f);
  EXPECT_EQ(body.PropertyBlock().GetFloat("_DissolveAmount"), 0.5f);
  EXPECT_EQ(body.PropertyBlock().GetColor("_Color"), (engine::Color{1, 0, 0, 1}))
      << "earlier values stay in the block";
}

TEST_F(MaterialBlocks, ResetForgetsBlocksAndDestroyedRenderersLeaveNoBlock) {
  auto& ice = MakeRenderer("Ice");
  auto& glass = MakeRenderer("Glass");
  auto& metal = MakeRenderer("Metal");
  for (engine::render::Renderer* r : {static_cast<engine::render::Renderer*>(&ice),
                                      static_cast<engine::render::Renderer*>(&glass),
                                      static_cast<engine::render::Renderer*>(&metal)})
    Utility::MaterialBlockLookup::SetFloat(*r, "_DissolveValue", 1.0f);
  world.Step(0.02f);

  Utility::MaterialBlockLookup::SetFloat(ice, "_DissolveValue", 0.0f);
  const std::array<engine::render::Renderer*, 2> reset{&ice, &glass};
  Utility::MaterialBlockLookup::ResetBlock(reset);
  EXPECT_FALSE(ice.HasPropertyBlock());
  EXPECT_FALSE(glass.HasPropertyBlock());
  EXPECT_EQ(Utility::MaterialBlockLookup::Find(ice), nullptr);
  world.Step(0.02f);
  EXPECT_FALSE(ice.HasPropertyBlock()) << "the change queued before the reset is dropped";
  EXPECT_TRUE(metal.HasPropertyBlock());

  Utility::MaterialBlockLookup::SetFloat(metal, "_Metal", 1.0f);
  world.Destroy(metal.GetGameObject());
  world.Step(0.02f);  // destroyed at the end of the frame
  world.Step(0.02f);
  auto& next = MakeRenderer("Next");
  EXPECT_EQ(Utility::MaterialBlockLookup::Find(next), nullptr);
}

}  // namespace

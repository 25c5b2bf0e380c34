/*
 * Sets a power value on enemy effect components and checks what each leaves behind in the scene:
 * shader floats, active flags, scales, shadow casting and blend shape weights. The fixture loads a
 * single template holding the effects and the objects they act on, and gtest builds that scene
 * afresh for each test. Glass, metal and ice write to the same "Shell" renderer, so within a test
 * a later call can change what an earlier one left. The checks follow each call directly, with no
 * world step between, so an effect must apply its power inside SetPower, Play or Stop.
 */
#include "game/enemies/fx/gauge_looks.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "game/enemies/content_types.h"

namespace {

using engine::render::ShadowCastingMode;
using engine::render::SkinnedMeshRenderer;

class GaugeLooks : public ::testing::Test {
 protected:
  GaugeLooks() {
    // The types are registered before the load, because the template refers to its components by
    // registered type.
    Enemies::RegisterContentTypes();
    engine::assets::LoadReport report;
    const auto* t = assets.Load<engine::assets::Template>("templates/looks.json", report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    root = engine::assets::Instantiate(*t);
  }
  // The name is a path below the root, so "Pump/Bubbles" works as well as "Shell". Tests also look
  // up objects that have just been hidden, so the lookup has to find inactive ones.
  engine::GameObject& Object(const std::string& name) {
    return *world.MainScene().Find("Looks/" + name);
  }
  template <class T>
  T& Look(const std::string& name) {
    return *Object(name).GetComponent<T>();
  }
  // The -1 lies outside the values expected here, which run from 0.21 to 0.75, so it cannot pass
  // for a real reading.
  float ShellValue(const std::string& property) {
    return Object("Shell").GetComponent<SkinnedMeshRenderer>()->EffectiveFloat(property, -1.0f);
  }

  engine::World world;
  engine::assets::AssetDatabase assets{ENEMIES_CONTENT_DIR, "data/"};
  engine::GameObject* root = nullptr;
};

TEST_F(GaugeLooks, ShellsShowWithTheirShaderValueAndHideAtNothing) {
  Look<Enemies::FX::GlassEnemyFX>("Glass").SetPower(0.3f);
  EXPECT_TRUE(Object("Shell").ActiveSelf());
  EXPECT_FLOAT_EQ(ShellValue("_DissolveAmount"), 0.7f);
  Look<Enemies::FX::MetalLiquidEnemyFX>("Metal").SetPower(0.25f);
  EXPECT_NEAR(ShellValue("_Metal"), 0.75f, 1e-5f) << "the default curve is 1 − power";
  // A power below zero counts as nothing and hides the shell; Play then brings the power back to
  // full.
  Look<Enemies::FX::GlassEnemyFX>("Glass").SetPower(-2.0f);
  EXPECT_FALSE(Object("Shell").ActiveSelf());
  Look<Enemies::FX::GlassEnemyFX>("Glass").Play();
  EXPECT_FLOAT_EQ(Look<Enemies::FX::GlassEnemyFX>("Glass").Power(), 1.0f);
}

TEST_F(GaugeLooks, TheIceBlockGrowsFromItsThresholdToFull) {
  auto& ice = Look<Enemies::FX::IceEnemyFX>("Ice");
  ice.SetPower(0.79f);
  EXPECT_FALSE(Object("IceRock").ActiveSelf());
  EXPECT_NEAR(ShellValue("_DissolveValue"), 0.21f, 1e-5f);
  // Growth runs from a threshold of 0.8 up to 1, so 0.9 is half way and gives a scale of 0.5,
  // while 0.79 just above leaves the rock hidden.
  ice.SetPower(0.9f);
  EXPECT_TRUE(Object("IceRock").ActiveSelf());
  EXPECT_NEAR(Object("IceRock").GetTransform().LocalScale().x, 0.5f, 1e-5f);
  ice.Stop();
  EXPECT_FALSE(Object("IceRock").ActiveSelf());
  EXPECT_FALSE(Object("Shell").ActiveSelf());
}

TEST_F(GaugeLooks, MeltingTurnsShadowsOffPastItsThresholdAndGrowsThePuddle) {
  auto& melt = Look<Enemies::FX::MeltEnemyFX>("Melt");
  auto& model = *Object("Model").GetComponent<SkinnedMeshRenderer>();
  melt.SetPower(0.85f);
  EXPECT_EQ(model.ShadowCasting(), ShadowCastingMode::Off);
  EXPECT_TRUE(Object("Melt").ActiveSelf());
  // The puddle's scale is twice the power here: 2 × 0.85 = 1.7.
  EXPECT_NEAR(Object("Puddle").GetTransform().LocalScale().x, 1.7f, 1e-5f);
  // One hundredth less turns shadows on again, so the switch works in both directions and is not
  // latched.
  melt.SetPower(0.84f);
  EXPECT_EQ(model.ShadowCasting(), ShadowCastingMode::On);
  melt.SetPower(0.0f);
  EXPECT_FALSE(Object("Melt").ActiveSelf());
  EXPECT_FALSE(Object("Puddle").ActiveSelf());
}

TEST_F(GaugeLooks, PumpingSwellsTheModelAndItsBubblesStopWhenFull) {
  auto& pump = Look<Enemies::FX::PumpEnemyFX>("Pump");
  auto& model = *Object("Model").GetComponent<SkinnedMeshRenderer>();
  pump.SetPower(0.4f);
  // Weights run from 0 to 100, so a power of 0.4 becomes 40.
  EXPECT_FLOAT_EQ(model.GetBlendShapeWeight(1), 40.0f) << "the \"swell\" shape";
  EXPECT_TRUE(Object("Pump/Bubbles").ActiveSelf());
  pump.SetPower(1.0f);
  EXPECT_FLOAT_EQ(model.GetBlendShapeWeight(1), 100.0f);
  // At full power just the bubbles go; the effect's own object stays active until Stop.
  EXPECT_FALSE(Object("Pump/Bubbles").ActiveSelf());
  EXPECT_TRUE(Object("Pump").ActiveSelf());
  pump.Stop();
  EXPECT_FALSE(Object("Pump").ActiveSelf());
}

}  // namespace

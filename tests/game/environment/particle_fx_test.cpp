/*
 * Follows pooled particle effects from being taken to being returned, whether by their own
 * countdown or by a level cleanup. Pool commissions a copy and the tracker counts it; when it goes
 * back, it is decommissioned, deactivated and no longer counted. A small test element pools a new
 * effect from inside its own return, which creates the case of an effect taken while a cleanup is
 * still running. Cleanup is published through the hub and takes effect before OnNext returns, so
 * those checks need no frame.
 */
#include <gtest/gtest.h>

#include "engine/assets/type_registry.h"
#include "engine/render/particle_system.h"
#include "game/core/hub/hub.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/environment/fx/particle_fx.h"
#include "tests/game/environment/fx_fixture.h"

namespace {

using FX::ParticleFX;
using Pooling::PoolingExt;

// A pooled shot that leaves a puddle where it is returned.
class TestShot final : public Levels::TrackedPoolElement {
 public:
  // Nothing is described for loading, because the tests set `puddle` in code.
  static void Describe(engine::assets::TypeDescription<TestShot>&) {}
  void Decommission() override {
    // A second call on an element already returned must not leave another puddle.
    if (!IsCommissioned()) return;
    TrackedPoolElement::Decommission();
    // The base class has finished the return by now, so the puddle is taken while the shot itself
    // no longer counts as in use.
    if (puddle != nullptr) left = PoolingExt::Pool<ParticleFX>(*puddle);
  }
  // Not owned, and null by default, in which case the shot leaves nothing behind.
  const engine::assets::Template* puddle = nullptr;
  // The effect left by the latest return, kept so that a test can inspect it after the pool has it
  // back.
  ParticleFX* left = nullptr;
};

class Particles : public testing_support::FxFixture {
 protected:
  Particles() { engine::assets::TypeRegistry::Global().AddComponent<TestShot>("TestShot"); }
  ParticleFX& Take(const char* file) { return *PoolingExt::Pool<ParticleFX>(Load(file)); }
  static const engine::render::ParticleSystem& Drops(const ParticleFX& fx) {
    return *fx.GetGameObject().GetComponentInChildren<engine::render::ParticleSystem>(true);
  }
};

TEST_F(Particles, AnEffectPlaysFromTheStartAndReturnsItselfAfterItsLifetime) {
  ParticleFX& fx = Take("puddle.json");
  EXPECT_TRUE(fx.GetGameObject().ActiveSelf());
  EXPECT_TRUE(Drops(fx).IsPlaying());
  EXPECT_EQ(tracker->TrackedCount(), 1u);
  // 55 frames are about 0.92 s and the 10 below bring it to 1.08 s, so the two checks lie on
  // either side of the 1 s lifetime.
  Frames(55);
  EXPECT_TRUE(fx.IsCommissioned()) << "0.92 s of its 1 s";
  EXPECT_GT(Drops(fx).ParticleCount(), 0);
  Frames(10);
  EXPECT_FALSE(fx.IsCommissioned());
  EXPECT_FALSE(fx.GetGameObject().ActiveSelf());
  EXPECT_EQ(tracker->TrackedCount(), 0u);

  ParticleFX& again = Take("puddle.json");
  EXPECT_EQ(&again, &fx) << "the waiting copy is taken again";
  EXPECT_EQ(Drops(again).ParticleCount(), 0) << "cleared";
  // No frame has run since the effect was taken, so the full second must still be there.
  EXPECT_FLOAT_EQ(again.TimeLeft(), 1.0f) << "its countdown starts over";
}

TEST_F(Particles, AnEffectThatDoesNotDisappearStaysOutUntilTheLevelIsCleanedUp) {
  ParticleFX& fx = Take("lasting_puddle.json");
  // Five seconds, several times the lifetime of the puddle that does disappear.
  Frames(300);
  EXPECT_TRUE(fx.IsCommissioned());
  EXPECT_TRUE(fx.GetGameObject().ActiveSelf());
  Data::Hub::Cleanup.OnNext({});
  EXPECT_FALSE(fx.IsCommissioned());
  EXPECT_FALSE(fx.GetGameObject().ActiveSelf());
  EXPECT_EQ(tracker->TrackedCount(), 0u);
}

TEST_F(Particles, AnEffectTakenDuringACleanupGoesBackAtOnceAndStaysInactive) {
  auto& shot = *PoolingExt::Pool<TestShot>(Load("shot.json"));
  // Set after the shot is taken and before the cleanup, whose return of the shot is what pools the
  // puddle.
  shot.puddle = &Load("puddle.json");
  Data::Hub::Cleanup.OnNext({});
  ASSERT_NE(shot.left, nullptr);
  EXPECT_FALSE(shot.left->IsCommissioned());
  EXPECT_FALSE(shot.left->GetGameObject().ActiveSelf());
  EXPECT_EQ(tracker->TrackedCount(), 0u);
  // Two seconds is twice the puddle's lifetime, so a countdown that was still running would have
  // ended within it.
  Frames(120);
  EXPECT_FALSE(shot.left->GetGameObject().ActiveSelf()) << "its countdown does not run";
}

TEST_F(Particles, PlayStopAndRestartReachEverySystem) {
  ParticleFX& fx = Take("lasting_puddle.json");
  Frames(10);
  fx.Stop();
  EXPECT_FALSE(Drops(fx).IsPlaying());
  EXPECT_GT(Drops(fx).ParticleCount(), 0) << "stopping lets the particles die out";
  fx.Restart();
  EXPECT_TRUE(Drops(fx).IsPlaying());
  // Restart removes the particles that Stop had left alive before it plays again.
  EXPECT_EQ(Drops(fx).ParticleCount(), 0);
  engine::GameObject& holder = world.MainScene().CreateObject("Holder");
  holder.GetTransform().SetPosition(engine::Vector3(5, 0, 0));
  fx.SetPosition(engine::Vector3(1, 2, 3));
  // Parenting keeps the world position, so with the holder at x = 5 the local x becomes 1 - 5 =
  // -4.
  fx.SetParent(&holder.GetTransform());
  EXPECT_EQ(fx.Transform().Position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(fx.Transform().LocalPosition(), engine::Vector3(-4, 2, 3));
}

}  // namespace

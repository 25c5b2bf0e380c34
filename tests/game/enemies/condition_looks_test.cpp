#include "game/enemies/fx/condition_looks.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/core/pooling/generic_pool.h"
#include "game/core/pooling/generic_pooler.h"
#include "game/enemies/fx/timed_looks.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace {

using Enemies::FX::EnemyFX;
using engine::render::ParticleSystem;
using engine::render::Renderer;

// Every condition look of an enemy on one object, standing on the fixture's floor.
class ConditionLooks : public testing_support::EnemyFixture {
 protected:
  ConditionLooks() {
    root = engine::assets::Instantiate(LoadTemplate("templates/condition_looks.json"));
    Steps(1);
  }
  engine::GameObject& Object(const std::string& name) {
    return *world.MainScene().Find("Looks/" + name);
  }
  EnemyFX& Look(const std::string& name) { return *Object(name).GetComponent<EnemyFX>(); }
  engine::anim::Animator& Animator() const { return *root->GetComponent<engine::anim::Animator>(); }
  ParticleSystem& Particles(const std::string& name) {
    return *Object(name).GetComponent<ParticleSystem>();
  }
  Renderer& RendererOf(const std::string& name) { return *Object(name).GetComponent<Renderer>(); }
  int Puddles() {
    const Pooling::GenericPool* pool =
        genericPooler->FindPool(LoadTemplate("templates/puddle.json"));
    return pool != nullptr ? pool->InUseElementsCount() : 0;
  }

  engine::GameObject* root = nullptr;
};

TEST_F(ConditionLooks, EachSwitchShowsItsPartsAndRaisesItsFlagUntilStopped) {
  struct Case {
    const char* look;
    std::string shows;  // the object that shows while it plays, if any
    std::string flag;   // the animator flag it raises, if any
  };
  const Case cases[] = {
      {"Dark", "", "IsDarkEnergy"},
      {"Fire", "Flames", "IsFire"},
      {"GreenBeam", "GreenBeam", "IsGreenBeam"},
      {"Light", "Glow", ""},
      {"Meteor", "Meteor", ""},
      {"Gust", "Gust/Puffs", ""},
  };
  for (const Case& c : cases) {
    auto showing = [&] { return !c.shows.empty() && Object(c.shows).ActiveSelf(); };
    auto flagged = [&] { return !c.flag.empty() && Animator().GetBool(c.flag); };
    Look(c.look).Play();
    EXPECT_EQ(showing(), !c.shows.empty()) << c.look;
    EXPECT_EQ(flagged(), !c.flag.empty()) << c.look;
    Look(c.look).Stop();
    EXPECT_FALSE(showing()) << c.look;
    EXPECT_FALSE(flagged()) << c.look;
  }
}

TEST_F(ConditionLooks, FlamesAndGustsStartAfreshAndFlamesFreezeClearedWhenStopped) {
  Look("Fire").Play();
  Look("Gust").Play();
  Steps(10);
  EXPECT_TRUE(Particles("Embers").IsPlaying());
  EXPECT_GT(Particles("Gust/Puffs").ParticleCount(), 0);
  Look("Fire").Stop();
  EXPECT_TRUE(Particles("Embers").IsPaused());
  EXPECT_EQ(Particles("Embers").ParticleCount(), 0);
  Steps(5);
  EXPECT_EQ(Particles("Embers").ParticleCount(), 0) << "a paused system emits nothing";
  Look("Gust").Stop();
  Look("Gust").Play();
  EXPECT_EQ(Particles("Gust/Puffs").ParticleCount(), 0) << "cleared as it starts again";
  EXPECT_TRUE(Particles("Gust/Puffs").IsPlaying());
}

TEST_F(ConditionLooks, AMeteorReplaysItsHitWhenAppliedAgainAndStoppingDropsAPendingHit) {
  auto state = [&] { return Animator().GetCurrentStateInfo(0); };
  Look("Meteor").Play();
  Steps(1);
  EXPECT_TRUE(state().IsName("Hit"));
  Animator().Play("Idle");
  Look("Meteor").OnUpdate();
  Steps(1);
  EXPECT_TRUE(state().IsName("Hit")) << "the trigger is set again";
  Animator().Play("Idle");
  Look("Meteor").OnUpdate();
  Look("Meteor").Stop();
  Steps(1);
  EXPECT_TRUE(state().IsName("Idle"));
}

TEST_F(ConditionLooks, ShocksBlinkTheSparksOnlyWhilePlaying) {
  Renderer& sparks = RendererOf("Sparks");
  EnemyFX& shock = Look("Electricity");
  shock.Play();
  EXPECT_TRUE(sparks.Enabled());
  EXPECT_TRUE(Animator().GetBool("IsElectricity"));
  std::vector<bool> seen;
  for (int i = 0; i < 12; ++i) {
    Steps(1);
    seen.push_back(sparks.Enabled());
  }
  // 0.1 s loops of 0.02 s frames: five frames on, five off.
  const std::vector<bool> blink = {true,  true,  true,  true, false, false,
                                   false, false, false, true, true,  true};
  EXPECT_EQ(seen, blink);
  shock.Stop();
  EXPECT_FALSE(sparks.Enabled());
  EXPECT_FALSE(Animator().GetBool("IsElectricity"));
  Steps(10);
  EXPECT_FALSE(sparks.Enabled()) << "no updates once stopped";
  shock.Play();
  Object("Electricity").SetActive(false);
  Steps(10);
  EXPECT_TRUE(sparks.Enabled()) << "disabling it leaves the update pass too";
}

TEST_F(ConditionLooks, DissolvingRisesOverItsDurationAndHoldsAtTheEnd) {
  Renderer& model = RendererOf("Model");
  EnemyFX& dissolve = Look("Dissolve");
  EXPECT_FALSE(model.PropertyBlock().GetFloat("_Cut").has_value()) << "nothing before playing";
  const float start = engine::Time::GameTime();
  dissolve.Play();
  EXPECT_EQ(model.SharedMaterial()->AssetPath(), "materials/dead.json");
  RunUntil(start + 1.0f);
  EXPECT_NEAR(model.EffectiveFloat("_Cut"), 0.5f, 0.02f);
  RunUntil(start + 3.0f);
  EXPECT_FLOAT_EQ(model.EffectiveFloat("_Cut"), 1.0f);
  dissolve.Stop();
  model.EditPropertyBlock().SetFloat("_Cut", 0.25f);
  Steps(3);
  EXPECT_FLOAT_EQ(model.EffectiveFloat("_Cut"), 0.25f) << "no updates once stopped";
}

TEST_F(ConditionLooks, ADissolveWithoutDurationEndsAtOnceAndSaysSoOnce) {
  engine::ScopedLogCapture log;
  Look("QuickDissolve").Play();
  Steps(3);
  EXPECT_FLOAT_EQ(RendererOf("Ghost").EffectiveFloat("_Cut"), 1.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "_duration"), 1);
}

TEST_F(ConditionLooks, AWetEnemyLeavesAPuddleEveryDelayOnFlatGroundOnly) {
  EnemyFX& wet = Look("Wet");
  wet.Play();
  EXPECT_TRUE(Object("Drips").ActiveSelf());
  EXPECT_EQ(Puddles(), 1) << "one at once";
  RunUntil(engine::Time::GameTime() + 0.85f);
  EXPECT_EQ(Puddles(), 2);
  wet.Stop();
  EXPECT_FALSE(Object("Drips").ActiveSelf());
  RunUntil(engine::Time::GameTime() + 2.0f);
  EXPECT_LE(Puddles(), 2) << "no new puddles once stopped";

  engine::GameObject& slope = world.MainScene().CreateObject("Slope");
  slope.GetTransform().SetPositionAndRotation(engine::Vector3(20, 0, 0),
                                              engine::Euler(engine::Vector3(0, 0, 15)));
  slope.AddComponent<engine::physics::BoxCollider>().SetSize(engine::Vector3(6, 0.2f, 6));
  root->GetTransform().SetPosition(engine::Vector3(20, 0.1f, 0));
  Steps(1);
  const int before = Puddles();
  wet.Play();
  RunUntil(engine::Time::GameTime() + 2.0f);
  EXPECT_EQ(Puddles(), before) << "none on a slope";
}

}  // namespace

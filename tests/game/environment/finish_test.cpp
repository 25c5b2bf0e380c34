#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "game/core/hub/hub.h"
#include "game/environment/finish/finish_animation.h"
#include "tests/game/environment/environment_fixture.h"

namespace {

using Envirnoment::FinishAnimation;

class Finish : public testing_support::EnvironmentFixture {
 protected:
  Finish() {
    listening.Add(Data::Hub::FinishAnimationStarted.Subscribe([this] { ++started; }));
  }
  struct Parts {
    engine::GameObject& character;
    engine::GameObject& camera;
    engine::anim::Animator& animator;
    engine::render::ParticleSystem& confetti;
  };
  Parts Of(FinishAnimation& finish) {
    engine::GameObject& root = finish.GetGameObject();
    return {Child(root, "Character"), Child(root, "FinishCamera"),
            *Child(root, "Character/Body").GetComponent<engine::anim::Animator>(),
            *Child(root, "Confetti").GetComponent<engine::render::ParticleSystem>()};
  }
  static std::string State(const engine::anim::Animator& animator) {
    return animator.GetCurrentStateInfo(0).name;
  }

  int started = 0;
  engine::CompositeDisposable listening;
};

TEST_F(Finish, ItWaitsHiddenThenWalksToItsMarkTurnsAndCelebratesAfterTheDelay) {
  FinishAnimation& finish = Spawn<FinishAnimation>("finish.json");
  Parts parts = Of(finish);
  Frames(30);
  EXPECT_FALSE(parts.character.ActiveSelf());
  EXPECT_FALSE(parts.camera.ActiveSelf());
  EXPECT_FALSE(parts.animator.Enabled());
  EXPECT_EQ(started, 0);

  Data::Hub::PlayFinishAnimation.OnNext();
  EXPECT_EQ(started, 1) << "the hands slide away at once";
  EXPECT_TRUE(parts.character.ActiveSelf());
  EXPECT_TRUE(parts.camera.ActiveSelf()) << "the finish camera takes over";
  EXPECT_TRUE(parts.animator.Enabled());
  Frames(1);
  EXPECT_EQ(State(parts.animator), "Walk");

  Frames(29);  // half a second at 2 units a second
  EXPECT_NEAR(parts.character.GetTransform().Position().z, 1.0f, 0.05f);
  EXPECT_TRUE(finish.IsWalking());
  Frames(27);
  EXPECT_FALSE(parts.confetti.IsPlaying());
  Frames(5);
  EXPECT_TRUE(parts.confetti.IsPlaying()) << "one second after the start";

  Frames(100);
  EXPECT_FALSE(finish.IsWalking());
  EXPECT_NEAR(parts.character.GetTransform().Position().z, 5.0f, 0.1f);
  EXPECT_EQ(State(parts.animator), "Turn");
  Frames(60);
  EXPECT_EQ(State(parts.animator), "Turn") << "turned once, and stays";
}

TEST_F(Finish, WithoutASpeedTheCharacterIsPutOnItsMarkAndTheWarningIsLoggedOnce) {
  engine::ScopedLogCapture log;
  FinishAnimation& finish = Spawn<FinishAnimation>("finish_standing.json");
  Parts parts = Of(finish);
  Data::Hub::PlayFinishAnimation.OnNext();
  Frames(2);
  EXPECT_EQ(parts.character.GetTransform().Position(), engine::Vector3(0, 0, 5));
  EXPECT_FALSE(finish.IsWalking());
  Data::Hub::PlayFinishAnimation.OnNext();
  Frames(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "FinishAnimation:: "), 1) << [&] {
    std::string all;
    for (const auto& e : log.Entries())
      all += e.message + "\n";
    return all;
  }();
}

}  // namespace

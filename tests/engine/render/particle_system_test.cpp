#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using engine::render::ParticleStopBehavior;
using engine::render::ParticleSystem;

class Particles : public ::testing::Test {
 protected:
  Particles() {
    object = &world.MainScene().CreateObject("Sparks", nullptr, false);
    particles = &object->AddComponent<ParticleSystem>();
    auto& main = particles->MutableMain();
    main.duration = 1.0f;
    main.loop = false;
    main.rateOverTime = 10.0f;
    main.startLifetime = 0.5f;
    main.maxParticles = 8;
    main.playOnAwake = false;
    object->SetActive(true);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      world.Step(0.1f);
  }

  engine::World world;
  engine::GameObject* object = nullptr;
  ParticleSystem* particles = nullptr;
};

TEST_F(Particles, AOneShotSystemEmitsForItsDurationAndStopsWhenItsLastParticleDies) {
  EXPECT_TRUE(particles->IsStopped());
  particles->Play();
  Frames(5);
  EXPECT_TRUE(particles->IsEmitting());
  EXPECT_EQ(particles->ParticleCount(), 5) << "one per frame at 10 per second, half a second each";
  Frames(5);
  EXPECT_FALSE(particles->IsEmitting()) << "the cycle of one second is over";
  EXPECT_TRUE(particles->IsPlaying()) << "its particles still live";
  Frames(5);
  EXPECT_EQ(particles->ParticleCount(), 0);
  EXPECT_FALSE(particles->IsPlaying());
  EXPECT_TRUE(particles->IsStopped());
}

TEST_F(Particles, StoppingEndsEmissionAndClearsOnlyWhenAsked) {
  particles->Play();
  Frames(3);
  particles->Stop();
  EXPECT_FALSE(particles->IsPlaying());
  EXPECT_FALSE(particles->IsStopped()) << "three particles are dying out";
  Frames(1);
  EXPECT_EQ(particles->ParticleCount(), 3) << "no new ones";
  particles->Play();
  particles->Stop(ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(particles->IsStopped());
}

TEST_F(Particles, PausingHoldsTimeAndEmitRespectsTheLimit) {
  particles->Play();
  Frames(2);
  particles->Pause();
  Frames(10);
  EXPECT_EQ(particles->ParticleCount(), 2);
  EXPECT_FLOAT_EQ(particles->Time(), 0.2f);
  particles->Play();
  EXPECT_TRUE(particles->IsPlaying()) << "resumed";
  particles->Emit(100);
  EXPECT_EQ(particles->ParticleCount(), 8);
}

TEST_F(Particles, DeactivatingClearsAndActivatingPlaysOnAwakeSystems) {
  particles->MutableMain().playOnAwake = true;
  particles->Play();
  Frames(2);
  object->SetActive(false);
  EXPECT_TRUE(particles->IsStopped());
  object->SetActive(true);
  EXPECT_TRUE(particles->IsPlaying());
}

}  // namespace

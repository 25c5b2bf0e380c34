/*
 * Runs a particle system in a small world and checks its play, pause and stop states, its emission
 * by rate, burst and direct call, and the motion and fading of its particles. The fixture sets up
 * a one-second, non-looping system that emits 10 per second, with lives of 0.5 s and a limit of 8.
 * Frames of 0.1 s thus bring one particle each. Tests change these settings before playing or
 * emitting.
 */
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
    // Created inactive, so that playOnAwake is already off when the object is activated at the end
    // of the constructor; otherwise the system could start before a test asks it to.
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
  // The last particles were born near the end of the cycle and live 0.5 s, so these five frames
  // see them out.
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
  // After this frame the oldest particle is at most 0.4 s old, short of its 0.5 s life, so the
  // count shows emission alone has ended.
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
  // A paused second is twice a particle's life; both surviving, and the time still at 0.2, show
  // that ageing stops too.
  Frames(10);
  EXPECT_EQ(particles->ParticleCount(), 2);
  EXPECT_FLOAT_EQ(particles->Time(), 0.2f);
  particles->Play();
  EXPECT_TRUE(particles->IsPlaying()) << "resumed";
  // Two are alive and the limit is 8, so only six of the hundred are made.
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

namespace {

using engine::Vector3;

TEST_F(Particles, BurstsComeOncePerCycleBesideTheRate) {
  auto& main = particles->MutableMain();
  main.rateOverTime = 0.0f;
  main.loop = true;
  main.maxParticles = 100;
  main.startLifetime = 10.0f;
  // Each entry is a time in the cycle and a count. With no rate and lives of 10 s, the total is
  // just the bursts so far: 5 after 0.1 s, 8 after 0.5 s, and 5 + 3 + 5 = 13 after 1.1 s.
  particles->Emission().bursts = {{0.0f, 5}, {0.45f, 3}};
  particles->Play();
  Frames(1);
  EXPECT_EQ(particles->ParticleCount(), 5) << "the burst at the start of the cycle";
  Frames(4);
  EXPECT_EQ(particles->ParticleCount(), 8);
  Frames(6);
  EXPECT_EQ(particles->ParticleCount(), 13) << "the second cycle began with its first burst";
}

TEST_F(Particles, ParticlesFlyOutOfTheirConeFallWithGravityAndFadeOverTheirLife) {
  auto& main = particles->MutableMain();
  main.startSpeed = 2.0f;
  main.startLifetime = 1.0f;
  main.gravityModifier = 1.0f;
  main.simulationSpace = engine::render::ParticleSimulationSpace::World;
  // With no angle and no radius the particle leaves the object's centre straight along its +Z,
  // which removes chance from the expected values.
  particles->Shape().angle = 0.0f;
  particles->Shape().radius = 0.0f;
  particles->SizeOverLifetime() = {true, 1.0f, 0.0f};
  particles->ColorOverLifetime() = {true, engine::Colors::White, engine::Colors::Clear};
  object->GetTransform().SetPosition(Vector3(0, 5, 0));
  object->GetTransform().SetLocalEulerAngles(Vector3(0, 90, 0));  // +Z of the object is +X
  particles->Emit(1);
  object->GetTransform().SetPosition(Vector3(0, 0, 0));  // world particles stay behind
  // Half a second at speed 2 gives x = 1, and half of a one-second life gives half size and alpha.
  // The fall must match half g t squared, about 1.23; one plain Euler step would miss it by as
  // much again.
  particles->Simulate(0.5f);
  const auto& p = particles->Particles()[0];
  EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
  EXPECT_NEAR(p.position.y, 5.0f - 0.5f * 9.81f * 0.25f, 1e-4f);
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-4f);
  EXPECT_NEAR(particles->SizeOf(0), 0.5f, 1e-4f);
  EXPECT_NEAR(particles->ColorOf(0).a, 0.5f, 1e-4f);
}

TEST_F(Particles, SpheresStartInsideTheirRadiusAndLocalParticlesMoveWithTheirObject) {
  particles->Shape().shapeType = engine::render::ParticleShapeType::Sphere;
  particles->Shape().radius = 0.5f;
  particles->Emit(8);
  for (const auto& p : particles->Particles())
    EXPECT_LE(glm::length(p.position), 0.5f + 1e-5f);
  object->GetTransform().SetPosition(Vector3(3, 0, 0));
  // Positions are kept in the object's own frame, so moving the object leaves them unchanged and
  // the matrix adds the 3 units.
  const auto placed =
      particles->SimulationToWorld() * glm::vec4(particles->Particles()[0].position, 1.0f);
  EXPECT_NEAR(placed.x, 3.0f + particles->Particles()[0].position.x, 1e-5f);
}

}  // namespace

#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine::render {

void ParticleMainModule::Describe(assets::TypeDescription<ParticleMainModule>& d) {
  d.Field("duration", &ParticleMainModule::duration)
      .Field("loop", &ParticleMainModule::loop)
      .Field("startLifetime", &ParticleMainModule::startLifetime)
      .Field("startSpeed", &ParticleMainModule::startSpeed)
      .Field("startSize", &ParticleMainModule::startSize)
      .Field("startColor", &ParticleMainModule::startColor)
      .Field("maxParticles", &ParticleMainModule::maxParticles)
      .Field("playOnAwake", &ParticleMainModule::playOnAwake)
      .Field("simulationSpeed", &ParticleMainModule::simulationSpeed)
      .Field("rateOverTime", &ParticleMainModule::rateOverTime);
}

void ParticleSystem::Describe(assets::TypeDescription<ParticleSystem>& d) {
  d.Field("main", &ParticleSystem::main_);
}

void ParticleSystem::Awake() {
  ages_.reserve(static_cast<std::size_t>(std::max(0, main_.maxParticles)));
}

void ParticleSystem::OnEnable() {
  if (main_.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Play() {
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0f;
  toEmit_ = 0.0f;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  playing_ = false;
  emitting_ = false;
  paused_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Pause() {
  if (playing_ || !ages_.empty()) paused_ = true;
}

void ParticleSystem::Clear() {
  ages_.clear();
}

void ParticleSystem::Emit(int count) {
  const auto room = static_cast<std::size_t>(std::max(0, main_.maxParticles));
  for (int i = 0; i < count && ages_.size() < room; ++i)
    ages_.push_back(main_.startLifetime);
}

void ParticleSystem::Update() {
  Simulate(engine::Time::Delta());
}

void ParticleSystem::Simulate(float seconds) {
  if (paused_) return;
  const float dt = seconds * main_.simulationSpeed;
  if (dt <= 0.0f) return;
  for (float& age : ages_)
    age -= dt;
  std::erase_if(ages_, [](float age) { return age <= 0.0f; });
  if (emitting_) {
    float emitting = dt;
    time_ += dt;
    if (time_ >= main_.duration) {
      if (main_.loop && main_.duration > 0.0f) {
        time_ = std::fmod(time_, main_.duration);
      } else {
        // The part of this frame past the end of the cycle emits nothing.
        emitting = std::max(0.0f, dt - (time_ - main_.duration));
        time_ = main_.duration;
        emitting_ = false;
      }
    }
    toEmit_ += main_.rateOverTime * emitting;
    const float whole = std::floor(toEmit_);
    toEmit_ -= whole;
    Emit(static_cast<int>(whole));
  }
  if (playing_ && !emitting_ && ages_.empty()) playing_ = false;
}

}  // namespace engine::render

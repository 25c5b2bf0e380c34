#include "engine/render/particle_system.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"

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
      .Field("rateOverTime", &ParticleMainModule::rateOverTime)
      .Field("gravityModifier", &ParticleMainModule::gravityModifier)
      .Field("simulationSpace", &ParticleMainModule::simulationSpace);
}

void ParticleBurst::Describe(assets::TypeDescription<ParticleBurst>& d) {
  d.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleEmissionModule::Describe(assets::TypeDescription<ParticleEmissionModule>& d) {
  d.Field("bursts", &ParticleEmissionModule::bursts);
}

void ParticleShapeModule::Describe(assets::TypeDescription<ParticleShapeModule>& d) {
  d.Field("shapeType", &ParticleShapeModule::shapeType)
      .Field("angle", &ParticleShapeModule::angle)
      .Field("radius", &ParticleShapeModule::radius);
}

void ParticleSizeOverLifetime::Describe(assets::TypeDescription<ParticleSizeOverLifetime>& d) {
  d.Field("enabled", &ParticleSizeOverLifetime::enabled)
      .Field("start", &ParticleSizeOverLifetime::start)
      .Field("end", &ParticleSizeOverLifetime::end);
}

void ParticleColorOverLifetime::Describe(assets::TypeDescription<ParticleColorOverLifetime>& d) {
  d.Field("enabled", &ParticleColorOverLifetime::enabled)
      .Field("start", &ParticleColorOverLifetime::start)
      .Field("end", &ParticleColorOverLifetime::end);
}

void ParticleSystem::Describe(assets::TypeDescription<ParticleSystem>& d) {
  d.Field("main", &ParticleSystem::main_)
      .Field("emission", &ParticleSystem::emission_)
      .Field("shape", &ParticleSystem::shape_)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime_)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime_)
      .Field("material", &ParticleSystem::material_);
}

namespace {
// FNV-1a of the object's path: the same system gets the same particles in every run.
void Feed(std::uint32_t& h, std::string_view text) {
  for (const char c : text)
    h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
}

// The hash of the object's path ("Root/.../Name"), made without building the path: a hidden
// effect that first comes on mid-level allocates nothing for its seed.
std::uint32_t PathHash(const Transform& t) {
  std::uint32_t h = 2166136261u;
  if (const Transform* parent = t.Parent()) {
    h = PathHash(*parent);
    Feed(h, "/");
  }
  Feed(h, t.GetGameObject().Name());
  return h;
}
}  // namespace

void ParticleSystem::ReserveParticles() {
  const auto room = static_cast<std::size_t>(std::max(0, main_.maxParticles));
  ages_.reserve(room);
  particles_.reserve(room);
}

void ParticleSystem::Awake() {
  ReserveParticles();
  random_ = PathHash(GetTransform()) | 1u;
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
  // Pooled copies share a path; the frame they play in sets them apart.
  random_ ^= static_cast<std::uint32_t>(engine::Time::FrameCount()) * 2654435761u;
  random_ |= 1u;
}

// After a plain stop the living particles go on moving, as Simulate moves them whatever playing_
// says.
void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  playing_ = false;
  emitting_ = false;
  paused_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Pause() {
  // Particles added by Emit can be paused without a cycle running; Play then only lifts the pause
  // and starts no cycle.
  if (playing_ || !ages_.empty()) paused_ = true;
}

void ParticleSystem::Clear() {
  ages_.clear();
  particles_.clear();
}

float ParticleSystem::Random01() {
  // xorshift32: small, fast and good enough for where sparks fly.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The top 24 bits fit a float exactly, giving values from 0 up to but not including 1.
  return static_cast<float>(random_ >> 8) * (1.0f / 16777216.0f);
}

Particle ParticleSystem::Spawn() {
  Vector3 position(0.0f);
  Vector3 direction = Axis::Forward;
  const float radius = std::max(0.0f, shape_.radius);
  if (shape_.shapeType == ParticleShapeType::Cone) {
    // A point on the base disc, flying out at the angle its distance from the axis gives.
    const float along = std::sqrt(Random01());
    const float turn = Random01() * glm::two_pi<float>();
    const Vector2 onDisc(std::cos(turn), std::sin(turn));
    // The square root spreads points evenly over the disc's area: a draw of 0.25 gives along =
    // 0.5, half the radius out, and with an angle of 25 a tilt of 12.5 degrees.
    position = Vector3(onDisc * (along * radius), 0.0f);
    const float tilt = glm::radians(std::clamp(shape_.angle, 0.0f, 90.0f)) * along;
    direction = Vector3(onDisc * std::sin(tilt), std::cos(tilt));
  } else {
    // A uniform direction, then a place along it inside the ball.
    const float z = Random01() * 2.0f - 1.0f;
    const float turn = Random01() * glm::two_pi<float>();
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    direction = Vector3(ring * std::cos(turn), ring * std::sin(turn), z);
    if (shape_.shapeType == ParticleShapeType::Hemisphere) direction.z = std::abs(direction.z);
    // The cube root fills the ball evenly by volume: a draw of 0.125 lands at half the radius.
    position = direction * (radius * std::cbrt(Random01()));
  }
  Particle p;
  p.velocity = direction * main_.startSpeed;
  p.position = position;
  // World particles go through the transform once, at birth, so later movement of the object
  // leaves them behind.
  if (main_.simulationSpace == ParticleSimulationSpace::World) {
    const Transform& t = GetTransform();
    p.position = t.TransformPoint(position);
    p.velocity = t.TransformDirection(p.velocity);
  }
  p.lifetime = main_.startLifetime;
  p.size = main_.startSize;
  p.color = main_.startColor;
  return p;
}

void ParticleSystem::Emit(int count) {
  const auto room = static_cast<std::size_t>(std::max(0, main_.maxParticles));
  // When the system is full the rest of the count is dropped, not kept for later; a count of zero
  // or less adds nothing.
  for (int i = 0; i < count && ages_.size() < room; ++i) {
    ages_.push_back(main_.startLifetime);
    particles_.push_back(Spawn());
  }
}

// The window includes from and leaves out to unless includeEnd is set, so a burst on the border
// between two frames fires once.
void ParticleSystem::EmitBursts(float from, float to, bool includeEnd) {
  for (const ParticleBurst& burst : emission_.bursts) {
    if (burst.time >= from && (burst.time < to || (includeEnd && burst.time <= to)))
      Emit(burst.count);
  }
}

void ParticleSystem::Update() {
  Simulate(engine::Time::Delta());
}

void ParticleSystem::Simulate(float seconds) {
  if (paused_) return;
  const float dt = seconds * main_.simulationSpeed;
  if (dt <= 0.0f) return;
  // Gravity starts in world axes; local particles need it turned into the object's space, where
  // their velocities are kept.
  Vector3 gravity(0.0f, -kGravity * main_.gravityModifier, 0.0f);
  // Only live particles fall (most of an enemy's effects are idle most of the time).
  if (main_.simulationSpace == ParticleSimulationSpace::Local && !ages_.empty())
    gravity = GetTransform().InverseTransformDirection(gravity);
  // Survivors are moved down over the dead in place and keep their order. kept never passes i, so
  // nothing unread is overwritten.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < ages_.size(); ++i) {
    const float age = ages_[i] - dt;
    if (age <= 0.0f) continue;
    Particle p = particles_[i];
    // Needs the velocity from the start of the step, so it runs before the velocity changes. For
    // constant gravity this is exact: from rest, 9.81 over 0.5 s falls about 1.23.
    p.position += p.velocity * dt + gravity * (0.5f * dt * dt);
    p.velocity += gravity * dt;
    ages_[kept] = age;
    particles_[kept] = p;
    ++kept;
  }
  ages_.resize(kept);
  particles_.resize(kept);
  // New particles are added after the move, so they start at their spawn place with their whole
  // life ahead.
  if (emitting_) {
    float emitting = dt;
    const float before = time_;
    time_ += dt;
    if (time_ >= main_.duration) {
      if (main_.loop && main_.duration > 0.0f) {
        // With a duration of 5, a step from 4.9 to 5.2 fires the bursts from 4.9 up to 5, then
        // those from 0 up to 0.2.
        EmitBursts(before, main_.duration, false);
        time_ = std::fmod(time_, main_.duration);
        EmitBursts(0.0f, time_, false);
      } else {
        // The part of this frame past the end of the cycle emits nothing.
        emitting = std::max(0.0f, dt - (time_ - main_.duration));
        time_ = main_.duration;
        emitting_ = false;
        // The end is included here because no later frame of this cycle would fire a burst set at
        // exactly the duration.
        EmitBursts(before, time_, true);
      }
    } else {
      EmitBursts(before, time_, false);
    }
    // The fraction is carried over: at 10 a second and steps of 0.25 s, 2 particles come out, then
    // 3.
    toEmit_ += main_.rateOverTime * emitting;
    const float whole = std::floor(toEmit_);
    toEmit_ -= whole;
    Emit(static_cast<int>(whole));
  }
  if (playing_ && !emitting_ && ages_.empty()) playing_ = false;
}

float ParticleSystem::NormalizedAge(std::size_t index) const {
  const float lifetime = particles_[index].lifetime;
  // With 1 s left of 4 this gives 0.75; a lifetime of zero or less counts as fully aged, which
  // avoids the division.
  return lifetime > 0.0f ? std::clamp(1.0f - ages_[index] / lifetime, 0.0f, 1.0f) : 1.0f;
}

float ParticleSystem::SizeOf(int index) const {
  const auto i = static_cast<std::size_t>(index);
  float size = particles_[i].size;
  if (sizeOverLifetime_.enabled) {
    const float t = NormalizedAge(i);
    size *= sizeOverLifetime_.start + (sizeOverLifetime_.end - sizeOverLifetime_.start) * t;
  }
  return size;
}

Color ParticleSystem::ColorOf(int index) const {
  const auto i = static_cast<std::size_t>(index);
  Color c = particles_[i].color;
  if (colorOverLifetime_.enabled) {
    const float t = NormalizedAge(i);
    const Color& a = colorOverLifetime_.start;
    const Color& b = colorOverLifetime_.end;
    // The factors multiply channel by channel, so the default start and end keep the colour and
    // fade alpha to 0.
    c.r *= a.r + (b.r - a.r) * t;
    c.g *= a.g + (b.g - a.g) * t;
    c.b *= a.b + (b.b - a.b) * t;
    c.a *= a.a + (b.a - a.a) * t;
  }
  return c;
}

// Spawn has already put world particles in world space, so they get the identity.
Matrix4 ParticleSystem::SimulationToWorld() const {
  return main_.simulationSpace == ParticleSimulationSpace::World
             ? Matrix4(1.0f)
             : GetTransform().LocalToWorldMatrix();
}

}  // namespace engine::render

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine::render {

class Material;

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
// Where particles live once emitted: moving with their object, or left behind in the world.
enum class ParticleSimulationSpace { Local, World };
// The volume new particles start in and the way they fly out.
enum class ParticleShapeType { Cone, Sphere, Hemisphere };

}  // namespace engine::render

template <>
struct engine::assets::EnumNames<engine::render::ParticleSimulationSpace> {
  using T = engine::render::ParticleSimulationSpace;
  static constexpr EnumEntry<T> kEntries[] = {{"Local", T::Local}, {"World", T::World}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

template <>
struct engine::assets::EnumNames<engine::render::ParticleShapeType> {
  using T = engine::render::ParticleShapeType;
  static constexpr EnumEntry<T> kEntries[] = {
      {"Cone", T::Cone}, {"Sphere", T::Sphere}, {"Hemisphere", T::Hemisphere}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

namespace engine::render {

// The settings every particle system has.
struct ParticleMainModule {
  float duration = 5.0f;  // seconds of one cycle
  bool loop = true;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Colors::White;
  int maxParticles = 1000;
  bool playOnAwake = true;
  float simulationSpeed = 1.0f;
  float rateOverTime = 10.0f;    // particles emitted per second while emitting
  float gravityModifier = 0.0f;  // times the world's gravity of 9.81 downwards
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  static void Describe(assets::TypeDescription<ParticleMainModule>& d);
};

// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0.0f;
  int count = 30;
  static void Describe(assets::TypeDescription<ParticleBurst>& d);
};

struct ParticleEmissionModule {
  std::vector<ParticleBurst> bursts;
  static void Describe(assets::TypeDescription<ParticleEmissionModule>& d);
};

// A cone opens along the object's +Z from a disc of `radius` (its half-angle `angle` degrees);
// a sphere or hemisphere (the half towards +Z) starts particles inside `radius`, flying outwards.
struct ParticleShapeModule {
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float angle = 25.0f;
  float radius = 1.0f;
  static void Describe(assets::TypeDescription<ParticleShapeModule>& d);
};

// Size (a factor of the start size) and colour (a factor of the start colour) over a
// particle's life, straight from `start` at birth to `end` at death, while enabled.
struct ParticleSizeOverLifetime {
  bool enabled = false;
  float start = 1.0f;
  float end = 0.0f;
  static void Describe(assets::TypeDescription<ParticleSizeOverLifetime>& d);
};

struct ParticleColorOverLifetime {
  bool enabled = false;
  Color start = Colors::White;
  Color end{1.0f, 1.0f, 1.0f, 0.0f};
  static void Describe(assets::TypeDescription<ParticleColorOverLifetime>& d);
};

// One living particle, in the system's simulation space.
struct Particle {
  Vector3 position{0.0f};
  Vector3 velocity{0.0f};
  float lifetime = 1.0f;  // at birth
  float size = 1.0f;
  Color color = Colors::White;
};

// A particle emitter simulated on the game clock, so that game logic, tests and the window see
// the same system; the window draws its particles as billboards with its material.
//
// - `Play` starts a cycle (or resumes a paused one); it does nothing while already playing.
// - A cycle lasts `duration`; a looping system starts the next at once, another stops emitting
//   and plays on until its last particle has died, then it is stopped. While emitting it emits
//   `rateOverTime` particles a second and each burst once per cycle when its time comes.
// - `Stop` ends emission at once (`IsPlaying` false); living particles die out unless asked to
//   be cleared. `IsStopped` once nothing is alive and nothing emits.
// - `Emit(n)` adds n particles now, playing or not, up to `maxParticles` alive.
// - Disabling the component (or deactivating its object) stops it and clears it; enabling it
//   plays it when `playOnAwake` is set.
// - Particles start in the shape with the start speed, size and colour, then fly straight,
//   pulled by gravity times `gravityModifier`.
// Directions and places come from the system's own random sequence (seeded from its object's
// path and the frame it plays in), so particles never change the game's random numbers. Once it
// has woken, it allocates nothing per frame.
class ParticleSystem final : public Component, public FrameUpdate {
 public:
  static constexpr float kGravity = 9.81f;

  // Content fields: "main", "emission", "shape", "sizeOverLifetime", "colorOverLifetime" (the
  // settings above, by their names) and "material" (how particles look).
  static void Describe(assets::TypeDescription<ParticleSystem>& d);

  const ParticleMainModule& Main() const noexcept { return main_; }
  // Changing the settings takes effect from the next frame.
  ParticleMainModule& MutableMain() noexcept { return main_; }
  ParticleEmissionModule& Emission() noexcept { return emission_; }
  ParticleShapeModule& Shape() noexcept { return shape_; }
  ParticleSizeOverLifetime& SizeOverLifetime() noexcept { return sizeOverLifetime_; }
  ParticleColorOverLifetime& ColorOverLifetime() noexcept { return colorOverLifetime_; }
  const Material* GetMaterial() const noexcept { return material_; }
  void SetMaterial(const Material* material) { material_ = material; }

  void Play();
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause();
  void Clear();
  void Emit(int count);
  // Makes room for `maxParticles` alive at once, as waking does. An owner calls it at load for
  // systems that wake only when first shown, so that showing them allocates nothing.
  void ReserveParticles();

  bool IsPlaying() const noexcept { return playing_ && !paused_; }
  bool IsEmitting() const noexcept { return emitting_ && !paused_; }
  bool IsPaused() const noexcept { return paused_; }
  bool IsStopped() const noexcept { return !playing_ && !paused_ && ages_.empty(); }
  int ParticleCount() const noexcept { return static_cast<int>(ages_.size()); }
  // Seconds into the current cycle.
  float Time() const noexcept { return time_; }
  // Times each alive particle has left to live, for drawing.
  std::span<const float> ParticleLifetimes() const noexcept { return ages_; }
  // The alive particles, in the same order.
  std::span<const Particle> Particles() const noexcept { return particles_; }
  // Size and colour of alive particle `index` as drawn now (start values over its life).
  float SizeOf(int index) const;
  Color ColorOf(int index) const;
  // Simulation space to world.
  Matrix4 SimulationToWorld() const;

  void Update() override;
  // Runs the simulation for `seconds` of game time at once (what `Update` does each frame).
  void Simulate(float seconds);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float NormalizedAge(std::size_t index) const;
  void EmitBursts(float from, float to, bool includeEnd);
  Particle Spawn();
  float Random01();

  ParticleMainModule main_;
  ParticleEmissionModule emission_;
  ParticleShapeModule shape_;
  ParticleSizeOverLifetime sizeOverLifetime_;
  ParticleColorOverLifetime colorOverLifetime_;
  const Material* material_ = nullptr;
  std::vector<float> ages_;  // remaining lifetimes of the alive particles
  std::vector<Particle> particles_;
  float time_ = 0.0f;
  float toEmit_ = 0.0f;
  std::uint32_t random_ = 1;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
};

}  // namespace engine::render

#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/enemies/elements/condition.h"
#include "game/enemies/enemy/enemy.h"
#include "game/environment/fx/beam_fx.h"

namespace Envirnoment {

// The shock a tower or the cabin gives every enemy of its stop: once, it applies `_condition` to
// each of them (dead ones too) and draws a pooled beam from `_rayOrigin` to each one's middle
// spine for the condition's duration, with `_sound` playing. The owner registers for the frame
// pass while it runs and calls `Step`; `Stop` ends it early (the owner disabled, the level
// cleaned up): the beams still in service return once, and the shock forgets them.
struct ElectricShock {
  using EnemyList = std::vector<engine::Ref<Enemies::Enemy>>;

  // Adds the fields "_condition", "_rayOrigin", "_beamTemplate" and "_sound" to the owner's.
  template <class Owner>
  static void DescribeIn(engine::assets::TypeDescription<Owner>& d, ElectricShock Owner::*shock) {
    d.Field("_condition", shock, &ElectricShock::_condition)
        .Field("_rayOrigin", shock, &ElectricShock::_rayOrigin)
        .Field("_beamTemplate", shock, &ElectricShock::_beamTemplate)
        .Field("_sound", shock, &ElectricShock::_sound);
  }

  // Marks the shock used and starts it; false when it was used already or has no enemy to reach
  // (it stays used: a prop shocks once).
  bool Fire(const engine::Transform& owner);
  // One frame of `deltaTime`: the beams follow the enemies; false once the shock is over.
  bool Step(float deltaTime);
  void Stop();
  bool IsRunning() const noexcept { return running_; }

  Data::Elements::Condition _condition{nullptr, 3.0f, 15.0f, true};
  engine::Ref<engine::Transform> _rayOrigin;
  const engine::assets::Template* _beamTemplate = nullptr;
  engine::Ref<engine::audio::AudioSource> _sound;
  bool Used = false;
  // The stop's own list (the same object, so later changes are seen); null until it is given.
  const EnemyList* TargetEnemies = nullptr;
  // Index-aligned with `TargetEnemies`; an empty slot where the pool had no beam.
  std::vector<engine::Ref<FX::BeamFX>> _beams;
  float _timer = 0.0f;

 private:
  bool running_ = false;
};

}  // namespace Envirnoment

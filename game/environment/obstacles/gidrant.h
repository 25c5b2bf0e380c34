#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "game/core/update/updatables.h"
#include "game/environment/obstacles/gidrant_break_animation.h"
#include "game/environment/obstacles/obstacle.h"

namespace Envirnoment {

// A hydrant (the name is spelled so). Broken, it bursts once: for `_duration` seconds two water
// jets run from `_rayOrigin1` and `_rayOrigin2` along their forward axes, each a ray of at most
// `_maxDistance` that hurts only the first thing it meets (`_damagePerSecond` of the condition's
// element a second, and the condition each frame) and pushes it: an enemy's bone by a muscle hit,
// a plain body by a force. Trigger volumes let the water through.
class Gidrant final : public Obstacle, public UpdateSys::IUpdatable {
 public:
  // Content fields: those of every obstacle, "_layers", "_maxDistance", "_damagePerSecond",
  // "_condition", "_pushForce", "_puppetPushForce", "_duration", "_rayOrigin1", "_rayOrigin2",
  // "_breakFX".
  static void Describe(engine::assets::TypeDescription<Gidrant>& d);

  bool Used() const noexcept { return _used; }
  bool IsRunning() const noexcept { return _running; }
  float MaxDistance() const noexcept { return _maxDistance; }
  // The jets' origins (null when not set), pointing along their forward axes.
  const engine::Transform* RayOrigin1() const { return _rayOrigin1.Get(); }
  const engine::Transform* RayOrigin2() const { return _rayOrigin2.Get(); }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Break() override;
  void OnDisable() override;
  void SetUsed(bool used) noexcept { _used = used; }

  engine::physics::LayerMask _layers = engine::physics::Layers::DefaultQueryMask;

 private:
  void Jet(const engine::Transform* origin, float deltaTime) const;

  float _maxDistance = 5.0f;
  float _damagePerSecond = 0.0f;
  Data::Elements::Condition _condition;
  float _pushForce = 25.0f;
  float _puppetPushForce = 1500.0f;
  float _duration = 0.0f;
  engine::Ref<engine::Transform> _rayOrigin1;
  engine::Ref<engine::Transform> _rayOrigin2;
  engine::Ref<GidrantBreakAnimation> _breakFX;
  bool _used = false;
  bool _running = false;
  float _timer = 0.0f;
};

}  // namespace Envirnoment

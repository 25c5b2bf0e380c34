/*
 * Turns an object steadily while it is enabled, joining the frame pass on enable and leaving it on
 * disable.
 */
#include "game/core/tweening/rotator.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/core/update/update_system.h"

namespace Tweening {

void Rotator::OnEnable() {
  // Drawn again at each enable, replacing the configured direction.
  if (_randomizeDirection) _direction = engine::Random::Value() > 0.5f ? 1 : -1;
  UpdateSys::UpdateSystem::StartUpdate(*this);
}

void Rotator::OnDisable() {
  UpdateSys::UpdateSystem::StopUpdate(*this);
}

void Rotator::OnSystemUpdate(float deltaTime) {
  engine::Transform& t = GetTransform();
  // A `_rotation` of (0, 90, 0) with direction -1 and 0.02 s gives (0, -1.8, 0).
  const engine::Vector3 turn = _rotation * static_cast<float>(_direction) * deltaTime;
  // Multiplying on the right turns the object about its own, already turned axes.
  t.SetLocalRotation(t.LocalRotation() * engine::Euler(turn));
}

void Rotator::Describe(engine::assets::TypeDescription<Rotator>& d) {
  d.Field("_rotation", &Rotator::_rotation)
      .Field("_direction", &Rotator::_direction)
      .Field("_randomizeDirection", &Rotator::_randomizeDirection);
}

}  // namespace Tweening

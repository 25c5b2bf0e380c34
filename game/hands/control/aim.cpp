/*
 * Moves a child target within the aim object's local space and reports where it is. A drag saves
 * the local position once and then offsets that saved point, so SaveLocalPos must come before
 * TranslateFromSavedPos. Without a target the setters do nothing and the getters return a
 * fallback.
 */
#include "game/hands/control/aim.h"

#include <glm/common.hpp>

#include "game/core/utility/engine_ext.h"

namespace Hands {

void Aim::Describe(engine::assets::TypeDescription<Aim>& d) {
  d.Field("_target", &Aim::_target).Field("_radius", &Aim::_radius);
}

void Aim::Awake() {
  if (!_target) Utility::EngineExt::ComponentNotAssigned<engine::Transform>(*this, "nothing aims");
}

engine::Vector3 Aim::TargetPosition() const {
  const engine::Transform* target = _target.Get();
  return target != nullptr ? target->Position() : GetTransform().Position();
}

engine::Vector3 Aim::ClampByRadius(const engine::Vector3& local) const {
  // The absolute value keeps the lower bound at or below the upper one when a radius component is
  // negative.
  const engine::Vector3 extent = glm::abs(_radius);
  return glm::clamp(local, -extent, extent);
}

void Aim::SetWorldPosition(const engine::Vector3& world) {
  if (engine::Transform* target = _target.Get())
    target->SetLocalPosition(ClampByRadius(GetTransform().InverseTransformPoint(world)));
}

void Aim::PlaceTargetAt(const engine::Vector3& world) {
  if (engine::Transform* target = _target.Get()) target->SetPosition(world);
}

void Aim::SaveLocalPos() {
  if (const engine::Transform* target = _target.Get()) _savedPos = target->LocalPosition();
}

// The offset is added to the saved point, not the current one, so repeated calls don't accumulate:
// with radius 1, saved x 0.5 plus 0.9 clamps to 1, and a later call with 0.2 gives 0.7.
void Aim::TranslateFromSavedPos(const engine::Vector3& translation) {
  if (engine::Transform* target = _target.Get())
    target->SetLocalPosition(ClampByRadius(_savedPos + translation));
}

engine::Vector3 Aim::GetNormalizedTargetPosition() const {
  const engine::Transform* target = _target.Get();
  if (target == nullptr) return engine::Vector3(0.0f);
  const engine::Vector3 local = target->LocalPosition();
  return {_radius.x != 0.0f ? local.x / _radius.x : 0.0f,
          _radius.y != 0.0f ? local.y / _radius.y : 0.0f, 0.0f};
}

}  // namespace Hands

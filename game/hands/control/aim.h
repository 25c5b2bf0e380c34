#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"

namespace Hands {

// The aim box: an invisible object in front of the hand, with a child point (the target) that
// the player moves. The target's local position stays inside the box of half-extents `_radius`
// along the aim object's local axes, except when a tap places it directly.
class Aim final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<Aim>& d);

  // The target's world position (the aim object's own without a target).
  engine::Vector3 TargetPosition() const;

  // The world point, in the aim object's space and clamped into the box, becomes the target.
  void SetWorldPosition(const engine::Vector3& world);
  // The target goes to the world point as it is, even outside the box.
  void PlaceTargetAt(const engine::Vector3& world);
  // Remembers the target's local position, where a drag starts from.
  void SaveLocalPos();
  // Target := the saved position moved by `translation`, clamped into the box.
  void TranslateFromSavedPos(const engine::Vector3& translation);
  // Each component clamped to [-radius, +radius] of its axis (a box, not a sphere).
  engine::Vector3 ClampByRadius(const engine::Vector3& local) const;
  // (local x / radius x, local y / radius y, 0); -1 to 1 inside the box. An axis of no
  // extent gives 0.
  engine::Vector3 GetNormalizedTargetPosition() const;

  const engine::Vector3& Radius() const noexcept { return _radius; }
  engine::Transform* Target() const { return _target.Get(); }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Transform> _target;
  engine::Vector3 _radius{1.0f};
  engine::Vector3 _savedPos{0.0f};
};

}  // namespace Hands

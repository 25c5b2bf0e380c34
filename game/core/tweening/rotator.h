#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "game/core/update/updatables.h"

namespace Tweening {

// Spins its transform while enabled: each frame of the update pass it turns (in local space) by
// `_rotation` degrees per second per axis, times `_direction`, times the pass's delta. With
// `_randomizeDirection`, each enable picks +1 or -1 at random.
class Rotator : public engine::Component, public UpdateSys::IUpdatable {
 public:
  engine::Vector3 _rotation{0.0f};
  int _direction = 1;
  bool _randomizeDirection = false;

  void SetDirection(int direction) { _direction = direction; }
  void OnSystemUpdate(float deltaTime) override;

  static void Describe(engine::assets::TypeDescription<Rotator>& d);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tweening

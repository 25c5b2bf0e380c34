#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "game/objects/tracked_pool_element.h"

namespace FX {

// A beam drawn between two points: its start is set once, its end every frame. Beam hands keep
// one as a child that they switch on and off; the beam chain and the electricity of towers take
// pooled ones and return them when done (a level's cleanup returns the ones still out).
//
// The end stops `_endOffset` short of the target along the start's forward axis as it was before
// the call, and the start then turns to face the end; so a start that faced away overshoots by
// the offset once and is right from the next call on.
class BeamFX : public Levels::TrackedPoolElement {
 public:
  static void Describe(engine::assets::TypeDescription<BeamFX>& d);

  virtual void SetStart(const engine::Vector3& pos);
  virtual void SetEnd(const engine::Vector3& pos);

 protected:
  void Awake() override;

  engine::Ref<engine::Transform> _start;
  engine::Ref<engine::Transform> _end;
  float _endOffset = 0.5f;
};

}  // namespace FX

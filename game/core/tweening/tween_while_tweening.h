#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/tweening/tweener.h"

namespace Tweening {

// Drives a group of two-state tweeners from another tweener: when it starts a move they all go
// to B, when it completes they all go back to A (the other way round when `_inverted`). It
// listens from its wake for as long as it lives.
class TweenWhileTweening : public engine::Component {
 public:
  engine::Ref<Tweener> _eventsTweener;
  bool _inverted = false;
  std::vector<engine::Ref<ABTweener>> _manipulatedTweeners;

  static void Describe(engine::assets::TypeDescription<TweenWhileTweening>& d);

 protected:
  void Awake() override;

 private:
  void DriveAll(bool toB);
};

}  // namespace Tweening

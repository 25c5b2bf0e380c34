#pragma once

#include "game/core/pooling/pool_element_base.h"

namespace Levels {

// A pooled object that a level takes into service (an effect, a bubble, a projectile): the
// level's tracker returns it when the level is cleaned up. `Commission` activates it, lets the
// derived type prepare itself (`OnCommission`) and registers it with the tracker last, so that
// a return during a cleanup leaves it inactive and waiting. `Decommission` does nothing unless
// it is commissioned; otherwise it stops the tracking, deactivates it and returns it to its pool.
class TrackedPoolElement : public Pooling::PoolElement {
 public:
  // The auto pooler's sweep may take it back whenever it is out.
  bool IsAvailable() const override { return true; }
  void Commission() final;
  void Decommission() override;

 protected:
  // Runs while the object is active, before it is tracked.
  virtual void OnCommission() {}
};

}  // namespace Levels

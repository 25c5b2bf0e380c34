#pragma once

#include "engine/assets/template.h"
#include "game/core/pooling/pool_element_base.h"
#include "game/core/pooling/pooling_ext.h"

namespace Hands {

// How thrown projectiles live in their pools: taking one lets it prepare itself while still
// hidden (so that its body joins the simulation once, as it is meant to be), shows it, lets it
// start what needs it shown, and only then has the level track it, so that a return asked for
// by a cleanup in progress leaves it hidden and waiting; returning it stops the tracking, lets
// it tidy up, hides it and gives it back. A projectile is never "available" for the auto
// pooler's sweep: it comes back by itself.
class ProjectileElement : public Pooling::PoolElement {
 public:
  bool IsAvailable() const override { return true; }
  void Commission() final;
  void Decommission() final;

 protected:
  // Before the object becomes active.
  virtual void OnCommission() {}
  // Right after the object became active, before it is tracked.
  virtual void OnActivated() {}
  // While it is still active, before it is hidden and returned.
  virtual void OnDecommission() {}
};

// A projectile taken from the pool of `source` and still in service (null when the pool could not
// give one, or a cleanup in progress took it back at once).
template <class T>
T* TakeProjectile(const engine::assets::Template* source) {
  if (source == nullptr) return nullptr;
  T* taken = Pooling::PoolingExt::Pool<T>(*source);
  return taken != nullptr && taken->IsCommissioned() ? taken : nullptr;
}

}  // namespace Hands

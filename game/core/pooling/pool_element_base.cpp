/*
 * Switches a pooled object on and off and hands the element to `PoolingExt` when it is
 * decommissioned or destroyed.
 */
#include "game/core/pooling/pool_element_base.h"

#include "engine/core/game_object.h"
#include "game/core/pooling/pooling_ext.h"

namespace Pooling {

void PoolElement::Commission() {
  GetGameObject().SetActive(true);
}

void PoolElement::Decommission() {
  // `Commission` does not set this flag; only `SetIsCommissioned` does.
  if (!commissioned_) return;
  GetGameObject().SetActive(false);
  PoolingExt::ReturnToPool(*this);
}

void PoolElement::OnDestroy() {
  PoolingExt::RemoveFromPool(*this);
}

}  // namespace Pooling

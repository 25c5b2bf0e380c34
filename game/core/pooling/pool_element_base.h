#pragma once

#include "engine/core/component.h"
#include "game/core/pooling/pool_element.h"

namespace Pooling {

// The usual pooled component: keeps the pool's bookkeeping, shows its object when handed out,
// hides it and returns to its pool when decommissioned, and leaves its pool when destroyed.
// Derived types add their own preparation around these.
class PoolElement : public engine::Component, public virtual IGenericPoolElement {
 public:
  int PoolRef() const override { return poolRef_; }
  void SetPoolRef(int pool) override { poolRef_ = pool; }
  bool IsAvailable() const override { return false; }
  bool IsCommissioned() const override { return commissioned_; }
  void SetIsCommissioned(bool commissioned) override { commissioned_ = commissioned; }
  bool UsesAutoPool() const override { return usesAutoPool_; }
  void SetUsesAutoPool(bool autoPool) override { usesAutoPool_ = autoPool; }
  void Commission() override;
  void Decommission() override;
  engine::GameObject& ElementObject() const override { return GetGameObject(); }
  engine::Transform& ElementTransform() const override { return GetTransform(); }

 protected:
  void OnDestroy() override;

 private:
  int poolRef_ = 0;
  bool commissioned_ = false;
  bool usesAutoPool_ = false;
};

}  // namespace Pooling

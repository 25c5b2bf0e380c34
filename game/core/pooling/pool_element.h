#pragma once

#include "engine/core/trackable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Pooling {

// What every pooled object implements (on its main component). Its pool hands it out with
// `Commission` and takes it back when it calls `PoolingExt::ReturnToPool(*this)` from its own
// `Decommission`; when the object is destroyed it calls `PoolingExt::RemoveFromPool(*this)`
// (from its OnDestroy). `Decommission` does nothing when the object is not commissioned, so a
// second return is harmless. `PoolElement` implements all of this for a component.
class IGenericPoolElement : public virtual engine::Trackable {
 public:
  virtual int PoolRef() const = 0;
  virtual void SetPoolRef(int pool) = 0;
  // The object is finished and the auto pooler's sweep may take it back.
  virtual bool IsAvailable() const = 0;
  virtual bool IsCommissioned() const = 0;
  virtual void SetIsCommissioned(bool commissioned) = 0;
  virtual bool UsesAutoPool() const = 0;
  virtual void SetUsesAutoPool(bool autoPool) = 0;
  virtual void Commission() = 0;
  virtual void Decommission() = 0;
  virtual engine::GameObject& ElementObject() const = 0;
  virtual engine::Transform& ElementTransform() const = 0;
};

// A pooled object that can leave its parent and return after a delay (sounds that outlive the
// object that played them).
class IDelayedDespawnElement : public virtual IGenericPoolElement {
 public:
  virtual void Detach() = 0;
  virtual void DelayedDecommission() = 0;
};

}  // namespace Pooling

#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "game/core/pooling/generic_pool.h"
#include "game/core/pooling/pool_element.h"

namespace Pooling {

// The pooler game code takes copies from explicitly (through `PoolingExt`), and to which the
// copies return themselves. One pool per template; pools and their parent objects live as long
// as the pooler. It registers itself with `PoolingExt` when it wakes.
class GenericPooler : public engine::Component {
 public:
  // Hands out a copy of `source`: the first waiting one, or a new one. It is commissioned before
  // this returns. Null, with a warning, if the template has no pool element (or no T).
  IGenericPoolElement* InstantiateFromPool(const engine::assets::Template& source);
  template <class T>
  T* InstantiateFromPool(const engine::assets::Template& source) {
    return dynamic_cast<T*>(InstantiateFromPool(source));
  }

  // Makes the copy wait in its pool again, parented under the pool.
  virtual void ReturnToPool(IGenericPoolElement& element);
  // The copy leaves its pool (it is being destroyed).
  virtual void RemoveFromPool(IGenericPoolElement& element);
  void ForceDecommissionAll();

  // Waiting plus in-service copies of that template; 0 without a pool.
  int GetTotalObjectCount(const engine::assets::Template& source) const;
  // Brings the number of waiting copies of the template to exactly `count`.
  void SustainPool(const engine::assets::Template& source, int count,
                   const engine::Vector3& position, bool autoPool);
  // Makes `count` waiting copies, deactivated, at `position`.
  void InitializeObjects(const engine::assets::Template& source, int count,
                         const engine::Vector3& position, bool isAuto);

  const GenericPool* FindPool(const engine::assets::Template& source) const;
  GenericPool* FindPoolById(int id) const;

 protected:
  void Awake() override;
  // Registers this pooler with `PoolingExt` (as the generic one here).
  virtual void AfterAwake();
  virtual IGenericPoolElement* ObtainElement(GenericPool& pool);
  virtual IGenericPoolElement* InstantiateNew(GenericPool& pool);
  virtual void OnInstantiatePostProcess(IGenericPoolElement& element);

  // In the order they were made: whatever visits every pool visits them in an order that
  // does not depend on where they sit in memory.
  const std::vector<std::unique_ptr<GenericPool>>& Pools() const noexcept { return pools_; }

 private:
  GenericPool& TakeFromPool(const engine::assets::Template& source);
  // A new copy and its pool element, or null (warned, the copy destroyed).
  IGenericPoolElement* MakeCopy(const engine::assets::Template& source);

  std::vector<std::unique_ptr<GenericPool>> pools_;
  // Finds a template's pool; never walked.
  std::unordered_map<const engine::assets::Template*, GenericPool*> poolerLibrary_;
  std::unordered_map<int, GenericPool*> hashReference_;
};

}  // namespace Pooling

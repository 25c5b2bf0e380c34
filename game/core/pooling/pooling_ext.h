#pragma once

#include <typeinfo>

#include "engine/assets/template.h"
#include "engine/math/math.h"
#include "game/core/pooling/pool_element.h"

namespace Pooling {

class AutoPooler;
class GenericPooler;
class PoolingPreWarmer;

// Where game code takes pooled copies and where copies return: the poolers and the pre-warmer
// of the main scene register here when they wake. A call that needs a pooler that is not there
// (never registered, or destroyed) is logged as an error and does nothing.
class PoolingExt {
 public:
  // Whether the per-frame pre-warmer may work; nothing in the game sets it.
  static bool ShouldPreloadOverTime();
  static void SetShouldPreloadOverTime(bool preload);

  // A copy of `source` in service, as a T; null when the pool gives none. A copy that is not a T
  // (the template's pool element is of another kind) is logged and given back at once.
  template <class T>
  static T* Pool(const engine::assets::Template& source) {
    return As<T>(source, PoolElement(source, false));
  }
  template <class T>
  static T* AutoPool(const engine::assets::Template& source) {
    return As<T>(source, PoolElement(source, true));
  }

  // To the auto pooler if the element uses it, else to the generic pooler.
  static void ReturnToPool(IGenericPoolElement& element);
  // The same, quietly doing nothing if that pooler is gone.
  static void TryReturnToPool(IGenericPoolElement& element);
  static void RemoveFromPool(IGenericPoolElement& element);

  static void SustainPool(const engine::assets::Template& source, int count,
                          const engine::Vector3& position);
  static void SustainAutoPool(const engine::assets::Template& source, int count,
                              const engine::Vector3& position);
  static void AddEntryGeneric(const engine::assets::Template& source, int count);
  static void AddEntryAuto(const engine::assets::Template& source, int count);
  static void ForceDecommissionAll();

  static void UseForExtensions(GenericPooler& pooler);
  static void UseForExtensions(AutoPooler& pooler);
  static void UseForExtensions(PoolingPreWarmer& preWarmer);

  // The registered instances; null if none (or destroyed).
  static GenericPooler* Generic();
  static AutoPooler* Auto();
  static PoolingPreWarmer* PreWarmer();

 private:
  static IGenericPoolElement* PoolElement(const engine::assets::Template& source, bool autoPool);
  template <class T>
  static T* As(const engine::assets::Template& source, IGenericPoolElement* element) {
    if (element == nullptr) return nullptr;
    if (T* wanted = dynamic_cast<T*>(element)) return wanted;
    GiveBackWrongKind(source, *element, typeid(T));
    return nullptr;
  }
  static void GiveBackWrongKind(const engine::assets::Template& source,
                                IGenericPoolElement& element, const std::type_info& wanted);
};

}  // namespace Pooling

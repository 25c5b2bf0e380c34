#include "game/core/pooling/pooling_ext.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "game/core/pooling/auto_pooler.h"
#include "game/core/pooling/pooling_pre_warmer.h"

namespace Pooling {

namespace {

struct Registered {
  bool shouldPreloadOverTime = false;
  engine::Ref<GenericPooler> generic;
  engine::Ref<AutoPooler> autoPooler;
  engine::Ref<PoolingPreWarmer> preWarmer;
};

// Created on the first call, so the record exists however early something registers.
Registered& R() {
  static Registered registered;
  return registered;
}

// The cast gives both branches one pointer type; a null stays null.
GenericPooler* PoolerFor(bool autoPool) {
  return autoPool ? static_cast<GenericPooler*>(R().autoPooler.Get()) : R().generic.Get();
}

// Logging does not spare the caller a check: the null is still returned. `what` completes the
// message.
GenericPooler* RequirePooler(bool autoPool, const char* what) {
  GenericPooler* pooler = PoolerFor(autoPool);
  if (pooler == nullptr) {
    engine::Log::Error(std::string("PoolingExt:: No ") + (autoPool ? "auto" : "generic") +
                       " pooler is registered; " + what + " does nothing.");
  }
  return pooler;
}

}  // namespace

bool PoolingExt::ShouldPreloadOverTime() {
  return R().shouldPreloadOverTime;
}
void PoolingExt::SetShouldPreloadOverTime(bool preload) {
  R().shouldPreloadOverTime = preload;
}

// A null passes through the `dynamic_cast` in `Pool` and `AutoPool`, so their callers see null
// both for a missing pooler and for a copy that is not a `T`.
IGenericPoolElement* PoolingExt::PoolElement(const engine::assets::Template& source,
                                             bool autoPool) {
  GenericPooler* pooler = RequirePooler(autoPool, "taking a pooled copy");
  return pooler != nullptr ? pooler->InstantiateFromPool(source) : nullptr;
}

void PoolingExt::GiveBackWrongKind(const engine::assets::Template& source,
                                   IGenericPoolElement& element, const std::type_info& wanted) {
  engine::Log::Warning("PoolingExt:: The template \"" + source.AssetPath() + "\" gives a " +
                       engine::TypeName(typeid(element)) + " where a " + engine::TypeName(wanted) +
                       " was asked for; the copy goes back to its pool and nothing is handed out.");
  element.Decommission();
}

void PoolingExt::ReturnToPool(IGenericPoolElement& element) {
  if (GenericPooler* pooler = RequirePooler(element.UsesAutoPool(), "returning a copy")) {
    pooler->ReturnToPool(element);
  }
}

void PoolingExt::TryReturnToPool(IGenericPoolElement& element) {
  if (GenericPooler* pooler = PoolerFor(element.UsesAutoPool())) pooler->ReturnToPool(element);
}

// Reached from `PoolElement::OnDestroy`, when the pooler may already be destroyed too, hence the
// lookup that does not log.
void PoolingExt::RemoveFromPool(IGenericPoolElement& element) {
  if (GenericPooler* pooler = PoolerFor(element.UsesAutoPool())) pooler->RemoveFromPool(element);
}

void PoolingExt::SustainPool(const engine::assets::Template& source, int count,
                             const engine::Vector3& position) {
  if (GenericPooler* pooler = RequirePooler(false, "sustaining a pool")) {
    pooler->SustainPool(source, count, position, false);
  }
}

void PoolingExt::SustainAutoPool(const engine::assets::Template& source, int count,
                                 const engine::Vector3& position) {
  if (GenericPooler* pooler = RequirePooler(true, "sustaining a pool")) {
    pooler->SustainPool(source, count, position, true);
  }
}

// The entry holds the template's address, not a copy, so the template must outlive the entry. The
// pool is filled during this call, which therefore needs the generic pooler as well.
void PoolingExt::AddEntryGeneric(const engine::assets::Template& source, int count) {
  if (PoolingPreWarmer* preWarmer = PreWarmer()) {
    preWarmer->AddPrewarmEntry({&source, count, PoolType::GenericPooler});
  } else {
    engine::Log::Error("PoolingExt:: No pre-warmer is registered; the entry is not added.");
  }
}

void PoolingExt::AddEntryAuto(const engine::assets::Template& source, int count) {
  if (PoolingPreWarmer* preWarmer = PreWarmer()) {
    preWarmer->AddPrewarmEntry({&source, count, PoolType::AutoPooler});
  } else {
    engine::Log::Error("PoolingExt:: No pre-warmer is registered; the entry is not added.");
  }
}

// Each pooler is looked up separately, so a missing one does not keep the other from being
// decommissioned.
void PoolingExt::ForceDecommissionAll() {
  if (GenericPooler* generic = RequirePooler(false, "decommissioning")) {
    generic->ForceDecommissionAll();
  }
  if (GenericPooler* autoPooler = RequirePooler(true, "decommissioning")) {
    autoPooler->ForceDecommissionAll();
  }
}

void PoolingExt::UseForExtensions(GenericPooler& pooler) {
  R().generic = pooler;
}
// The overload follows the argument's static type: an `AutoPooler` passed as a `GenericPooler&`
// would land in the generic slot.
void PoolingExt::UseForExtensions(AutoPooler& pooler) {
  R().autoPooler = pooler;
}
void PoolingExt::UseForExtensions(PoolingPreWarmer& preWarmer) {
  R().preWarmer = preWarmer;
}

GenericPooler* PoolingExt::Generic() {
  return R().generic.Get();
}
AutoPooler* PoolingExt::Auto() {
  return R().autoPooler.Get();
}
PoolingPreWarmer* PoolingExt::PreWarmer() {
  return R().preWarmer.Get();
}

}  // namespace Pooling

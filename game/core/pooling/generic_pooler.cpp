#include "game/core/pooling/generic_pooler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/pooling/pooling_ext.h"

namespace Pooling {

namespace {
// Pool ids come from one counter, so two pools never share one.
int g_nextPoolId = 1;
}  // namespace

void GenericPooler::Awake() {
  AfterAwake();
}

void GenericPooler::AfterAwake() {
  PoolingExt::UseForExtensions(*this);
}

GenericPool& GenericPooler::TakeFromPool(const engine::assets::Template& source) {
  auto it = poolerLibrary_.find(&source);
  if (it != poolerLibrary_.end()) return *it->second;
  engine::GameObject& parent =
      GetGameObject().GetScene().CreateObject(source.RootName() + " pool", &GetTransform());
  auto pool = std::make_unique<GenericPool>(g_nextPoolId++, source, parent.GetTransform());
  GenericPool& made = *pool;
  hashReference_.emplace(made.Id(), &made);
  poolerLibrary_.emplace(&source, &made);
  pools_.push_back(std::move(pool));
  return made;
}

IGenericPoolElement* GenericPooler::InstantiateFromPool(const engine::assets::Template& source) {
  GenericPool& pool = TakeFromPool(source);
  IGenericPoolElement* element = ObtainElement(pool);
  if (element == nullptr) return nullptr;
  // Set before Commission, because Decommission ignores a copy that is not commissioned; one that
  // finishes during its own Commission could not return otherwise.
  element->SetIsCommissioned(true);
  element->Commission();
  return element;
}

// Either way the copy is already in the in-service list on return: TakeAvailable moves a waiting
// one there and InstantiateNew adds a new one.
IGenericPoolElement* GenericPooler::ObtainElement(GenericPool& pool) {
  if (IGenericPoolElement* waiting = pool.TakeAvailable()) return waiting;
  return InstantiateNew(pool);
}

IGenericPoolElement* GenericPooler::MakeCopy(const engine::assets::Template& source) {
  engine::GameObject* copy = engine::assets::Instantiate(source);
  if (copy == nullptr) return nullptr;
  auto* element = copy->GetComponent<IGenericPoolElement>();
  if (element == nullptr) {
    engine::Log::Warning(
        "GenericPooler:: The template \"" + source.AssetPath() +
        "\" has no pool element; the copy is destroyed and nothing is handed out.");
    engine::Destroy(*copy);
  }
  return element;
}

IGenericPoolElement* GenericPooler::InstantiateNew(GenericPool& pool) {
  IGenericPoolElement* element = MakeCopy(pool.Template());
  if (element == nullptr) return nullptr;
  // Without this id the copy could not be matched to its pool when it returns or is destroyed.
  element->SetPoolRef(pool.Id());
  pool.AddInUse(*element);
  OnInstantiatePostProcess(*element);
  return element;
}

void GenericPooler::OnInstantiatePostProcess(IGenericPoolElement&) {}

GenericPool* GenericPooler::FindPoolById(int id) const {
  auto it = hashReference_.find(id);
  return it == hashReference_.end() ? nullptr : it->second;
}

const GenericPool* GenericPooler::FindPool(const engine::assets::Template& source) const {
  auto it = poolerLibrary_.find(&source);
  return it == poolerLibrary_.end() ? nullptr : it->second;
}

void GenericPooler::ReturnToPool(IGenericPoolElement& element) {
  GenericPool* pool = FindPoolById(element.PoolRef());
  if (pool == nullptr) {
    engine::Log::Error("GenericPooler:: '" + element.ElementObject().Path() + "' names pool " +
                       std::to_string(element.PoolRef()) + ", which '" + GetGameObject().Path() +
                       "' does not have; it is not taken back.");
    return;
  }
  // If the pool's parent object is gone, the copy keeps its present parent but still goes back to
  // waiting.
  if (engine::Transform* parent = pool->Parent()) element.ElementTransform().SetParent(parent);
  pool->AddAvailable(element);
  element.SetIsCommissioned(false);
}

void GenericPooler::RemoveFromPool(IGenericPoolElement& element) {
  // An unknown id is ignored without a log, unlike in ReturnToPool.
  if (GenericPool* pool = FindPoolById(element.PoolRef())) pool->Remove(element);
}

void GenericPooler::ForceDecommissionAll() {
  for (const auto& pool : pools_)
    pool->ForceDecommissionAll();
}

int GenericPooler::GetTotalObjectCount(const engine::assets::Template& source) const {
  const GenericPool* pool = FindPool(source);
  return pool != nullptr ? pool->TotalCount() : 0;
}

void GenericPooler::SustainPool(const engine::assets::Template& source, int count,
                                const engine::Vector3& position, bool autoPool) {
  auto it = poolerLibrary_.find(&source);
  if (it == poolerLibrary_.end()) return InitializeObjects(source, count, position, autoPool);
  GenericPool& pool = *it->second;
  const int waiting = pool.AvailableElementsCount();
  // Only waiting copies count, not those in service. For a count of 10, 4 waiting means 6 more are
  // made, while 13 waiting means the last 3 are destroyed.
  if (waiting > count) {
    pool.TrimTo(count);
  } else if (waiting < count) {
    InitializeObjects(source, count - waiting, position, autoPool);
  }
}

void GenericPooler::InitializeObjects(const engine::assets::Template& source, int count,
                                      const engine::Vector3& position, bool isAuto) {
  // The pool and its parent object are created even when count is zero or negative and no copies
  // follow.
  GenericPool& pool = TakeFromPool(source);
  for (int i = 0; i < count; ++i) {
    IGenericPoolElement* element = MakeCopy(source);
    // The first failure ends the loop, so a template without a pool element is warned about once
    // and not count times.
    if (element == nullptr) return;
    element->ElementObject().SetActive(false);
    element->ElementTransform().SetPosition(position);
    element->SetIsCommissioned(false);
    element->SetUsesAutoPool(isAuto);
    // Must come before the return below, since GenericPooler::ReturnToPool looks up the pool by
    // this id.
    element->SetPoolRef(pool.Id());
    PoolingExt::ReturnToPool(*element);
  }
}

}  // namespace Pooling

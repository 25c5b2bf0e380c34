#include "game/objects/dynamic_objects_handler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"

namespace Levels {
namespace {

engine::Ref<DynamicObjectsHandler>& TheInstance() {
  static engine::Ref<DynamicObjectsHandler> instance;
  return instance;
}

}  // namespace

void DynamicObjectsHandler::Describe(engine::assets::TypeDescription<DynamicObjectsHandler>&) {}

DynamicObjectsHandler* DynamicObjectsHandler::Instance() {
  return TheInstance().Get();
}

void DynamicObjectsHandler::Awake() {
  if (TheInstance() && TheInstance() != this) {
    engine::Destroy(GetGameObject());
    return;
  }
  TheInstance() = this;
  BindToLifetime(Data::Hub::Cleanup.Subscribe([this](const engine::rx::Unit&) { Cleanup(); }));
}

void DynamicObjectsHandler::Track(Pooling::IGenericPoolElement& element) {
  if (_cleanupInProcess) {
    element.Decommission();
    return;
  }
  _objectsStorage.emplace_back(&element);
}

void DynamicObjectsHandler::StopTracking(Pooling::IGenericPoolElement& element) {
  if (_cleanupInProcess) return;
  auto found = std::find_if(_objectsStorage.rbegin(), _objectsStorage.rend(),
                            [&](const auto& tracked) { return tracked.Get() == &element; });
  if (found != _objectsStorage.rend()) _objectsStorage.erase(std::next(found).base());
}

void DynamicObjectsHandler::Cleanup() {
  _cleanupInProcess = true;
  // A decommission may take objects from pools (a sound played on the way out); those are
  // returned at once by Track, so the walk sees a list that does not change under it.
  _cleanupScratch.swap(_objectsStorage);
  for (const auto& tracked : _cleanupScratch) {
    if (Pooling::IGenericPoolElement* element = tracked.Get()) element->Decommission();
  }
  _cleanupScratch.clear();
  _objectsStorage.clear();
  _cleanupInProcess = false;
}

namespace DynamicObjects {

void Track(Pooling::IGenericPoolElement& element) {
  if (DynamicObjectsHandler* handler = DynamicObjectsHandler::Instance()) handler->Track(element);
}

void StopTracking(Pooling::IGenericPoolElement& element) {
  if (DynamicObjectsHandler* handler = DynamicObjectsHandler::Instance())
    handler->StopTracking(element);
}

}  // namespace DynamicObjects

}  // namespace Levels

#include "game/core/pooling/auto_pooler.h"

#include <exception>

#include "engine/assets/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/utility/engine_ext.h"

namespace Pooling {

void AutoPooler::Describe(engine::assets::TypeDescription<AutoPooler>& d) {
  d.Field("AudioObjectTemplate", &AutoPooler::AudioObjectTemplate)
      .Field("MoveBackToPoolEachX", &AutoPooler::MoveBackToPoolEachX);
}

void AutoPooler::AfterAwake() {
  PoolingExt::UseForExtensions(*this);
  _cache.reserve(kUsualSweep);
}

void AutoPooler::Start() {
  StartRoutine(SweepEveryPhysicsStep());
}

void AutoPooler::OnInstantiatePostProcess(IGenericPoolElement& element) {
  element.SetUsesAutoPool(true);
}

engine::Routine AutoPooler::SweepEveryPhysicsStep() {
  // The routine ends for good with the pooler's disabling, like every routine of a component.
  for (;;) {
    co_await engine::Wait::PhysicsStep();
    _timer += engine::Time::FixedDelta();
    if (_timer >= MoveBackToPoolEachX) {
      Sweep();
      // Restarts from zero, so any overshoot is dropped and not carried into the next interval.
      _timer = 0.0f;
    }
  }
}

void AutoPooler::Sweep() {
  try {
    _cache.clear();
    for (const auto& pool : Pools()) {
      pool->ForEachInUse([this](IGenericPoolElement& element) {
        if (element.IsAvailable()) _cache.emplace_back(element);
      });
    }
    for (const auto& ref : _cache) {
      if (IGenericPoolElement* element = ref.Get()) element->Decommission();
    }
    _cache.clear();
  } catch (const std::exception& e) {
    _cache.clear();
    engine::Log::Error(Utility::EngineExt::ComponentName(*this) +
                       " Internal object error thrown: " + e.what());
  }
}

}  // namespace Pooling

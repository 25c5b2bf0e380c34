#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/core/pooling/generic_pooler.h"

namespace Pooling {

// The pooler that also takes back, every `MoveBackToPoolEachX` seconds of physics steps, each
// in-service copy that says it is finished (`IsAvailable`). Its copies use the auto pool.
class AutoPooler : public GenericPooler {
 public:
  // The template of the game's pooled audio objects.
  const engine::assets::Template* AudioObjectTemplate = nullptr;
  float MoveBackToPoolEachX = 5.0f;

  static void Describe(engine::assets::TypeDescription<AutoPooler>& d);

  // Takes back every finished copy now.
  void Sweep();

 protected:
  void AfterAwake() override;
  void Start() override;
  void OnInstantiatePostProcess(IGenericPoolElement& element) override;

 private:
  engine::Routine SweepEveryPhysicsStep();

  float _timer = 0.0f;
  // Room for what one sweep usually returns, kept from sweep to sweep.
  static constexpr std::size_t kUsualSweep = 128;
  std::vector<engine::Ref<IGenericPoolElement>> _cache;
};

}  // namespace Pooling

#pragma once

#include <optional>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/enemies/elements/conditon_message.h"
#include "game/enemies/elements/symbol.h"
#include "game/enemies/enemy/enemy.h"
#include "game/level/chain/beams_chain.h"

namespace Levels {

class ControlPoint;

// The chain reaction of the current stop. Its enemies that gain `_conditionElement` (water,
// say) become conditional targets; when one of them also gains `_causeElement` (electricity),
// its middle spine joins a chain of beams, and that condition is given to every conditional
// target, each of which then joins in turn (their own signals arrive nested, inside the
// spreading). An enemy leaves the chain when the cause runs out on it, and the targets when the
// condition does. Everything is dropped when the stop changes or the level is cleaned up.
//
// Spreading walks a copy of the targets, one reused buffer per nesting depth: a nested removal
// cannot change the list being walked, and once the buffers have grown it allocates nothing.
class BeamsChainController final : public engine::Component, public engine::FrameUpdate {
 public:
  // Content fields: "_conditionElement", "_causeElement", "_beamTemplate".
  static void Describe(engine::assets::TypeDescription<BeamsChainController>& d);

  const BeamsChain* Chain() const { return _beamsChain ? &*_beamsChain : nullptr; }
  const std::vector<engine::Ref<Enemies::Enemy>>& ConditionalTargets() const noexcept {
    return _conditionalTargets;
  }
  const Data::Symbol* ConditionElement() const noexcept { return _conditionElement; }
  const Data::Symbol* CauseElement() const noexcept { return _causeElement; }

  void Update() override;

 protected:
  void Awake() override;

 private:
  bool Watches(const Enemies::Enemy* target) const;
  void OnConditionAdded(const Data::Elements::ConditonMessage& message);
  void OnConditionRemoved(const Data::Elements::ConditonMessage& message);
  void OnControlPointChanged(ControlPoint* point);
  void OnCleanup();
  void Spread(const Data::Elements::Condition& cause);
  void Reset();

  const Data::Symbol* _conditionElement = nullptr;
  const Data::Symbol* _causeElement = nullptr;
  const engine::assets::Template* _beamTemplate = nullptr;
  std::optional<BeamsChain> _beamsChain;
  std::vector<engine::Ref<Enemies::Enemy>> _conditionalTargets;
  bool _hasControlPoint = false;
  engine::Ref<ControlPoint> _currentControlPoint;
  std::vector<std::vector<Enemies::Enemy*>> spreadBuffers_;
  std::size_t spreadDepth_ = 0;
};

}  // namespace Levels

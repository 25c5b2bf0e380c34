#include "game/level/chain/beams_chain_controller.h"

#include <algorithm>

#include "game/core/hub/hub.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/level/flow/control_point.h"

namespace Levels {

namespace {

engine::Transform* MiddleSpine(const Enemies::Enemy& enemy) {
  const Enemies::EnemyBody* body = enemy.Body();
  Enemies::EnemyBone* spine = body != nullptr ? body->MiddleSpine() : nullptr;
  return spine != nullptr ? &spine->GetTransform() : nullptr;
}

}  // namespace

void BeamsChainController::Describe(engine::assets::TypeDescription<BeamsChainController>& d) {
  d.Field("_conditionElement", &BeamsChainController::_conditionElement)
      .Field("_causeElement", &BeamsChainController::_causeElement)
      .Field("_beamTemplate", &BeamsChainController::_beamTemplate);
}

void BeamsChainController::Awake() {
  _beamsChain.emplace(_beamTemplate);
  using Data::Hub;
  BindToLifetime(Hub::EnemyConditionAdded.Subscribe(
      [this](const Data::Elements::ConditonMessage& m) { OnConditionAdded(m); }));
  BindToLifetime(Hub::EnemyConditionRemoved.Subscribe(
      [this](const Data::Elements::ConditonMessage& m) { OnConditionRemoved(m); }));
  BindToLifetime(Hub::ControlPointChanged.Subscribe(
      [this](ControlPoint* point) { OnControlPointChanged(point); }));
  BindToLifetime(Hub::Cleanup.Subscribe([this](const engine::rx::Unit&) { OnCleanup(); }));
}

void BeamsChainController::Update() {
  if (_beamsChain) _beamsChain->UpdateBeams();
}

bool BeamsChainController::Watches(const Enemies::Enemy* target) const {
  const ControlPoint* stop = _currentControlPoint.Get();
  return _hasControlPoint && stop != nullptr && target != nullptr && stop->ContainsEnemy(*target);
}

void BeamsChainController::OnConditionAdded(const Data::Elements::ConditonMessage& message) {
  Enemies::Enemy* target = message.Target;
  if (!Watches(target)) return;
  const Data::Symbol* element = message.Condition.Element;
  if (Data::Symbol::Equals(element, _conditionElement)) {
    _conditionalTargets.emplace_back(target);
    return;
  }
  if (!Data::Symbol::Equals(element, _causeElement) || !target->HasEffect(_conditionElement))
    return;
  if (engine::Transform* spine = MiddleSpine(*target)) _beamsChain->AddLink(*spine);
  Spread(message.Condition);
}

void BeamsChainController::Spread(const Data::Elements::Condition& cause) {
  // Each application may run this again, nested: every depth walks its own copy.
  const std::size_t depth = spreadDepth_;
  if (spreadBuffers_.size() <= depth) spreadBuffers_.resize(depth + 1);
  spreadBuffers_[depth].clear();
  for (const auto& enemy : _conditionalTargets)
    if (Enemies::Enemy* e = enemy.Get()) spreadBuffers_[depth].push_back(e);
  ++spreadDepth_;
  // By index: a nested spread may grow the outer list of buffers.
  // (Destroys wait for the end of the frame, so the copied enemies are all still there.)
  for (std::size_t i = 0; i < spreadBuffers_[depth].size(); ++i)
    spreadBuffers_[depth][i]->ApplyCondition(cause);
  --spreadDepth_;
}

void BeamsChainController::OnConditionRemoved(const Data::Elements::ConditonMessage& message) {
  Enemies::Enemy* target = message.Target;
  if (!Watches(target)) return;
  const Data::Symbol* element = message.Condition.Element;
  if (Data::Symbol::Equals(element, _conditionElement)) {
    auto found = std::find_if(_conditionalTargets.begin(), _conditionalTargets.end(),
                              [&](const auto& e) { return e.Get() == target; });
    if (found != _conditionalTargets.end()) _conditionalTargets.erase(found);
  } else if (Data::Symbol::Equals(element, _causeElement)) {
    if (const engine::Transform* spine = MiddleSpine(*target)) _beamsChain->RemoveLink(*spine);
  }
}

void BeamsChainController::OnControlPointChanged(ControlPoint* point) {
  _currentControlPoint = point;
  _hasControlPoint = point != nullptr;
  Reset();
}

void BeamsChainController::OnCleanup() {
  _currentControlPoint = nullptr;
  _hasControlPoint = false;
  Reset();
  // The cleanup returns the beams to their pool itself.
  _beamsChain->ForgetBeams();
}

void BeamsChainController::Reset() {
  _beamsChain->RemoveAllLinks();
  _conditionalTargets.clear();
}

}  // namespace Levels

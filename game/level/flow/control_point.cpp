#include "game/level/flow/control_point.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/core/hub/hub.h"
#include "game/core/update/update_system.h"
#include "game/core/utility/engine_ext.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/level/player/player_controller.h"

namespace Levels {

namespace {

engine::Vector3 ModelRootPosition(const Enemies::Enemy& enemy) {
  const Enemies::EnemyBody* body = enemy.Body();
  return body != nullptr ? body->ModelRoot().Position() : enemy.GetTransform().Position();
}

// Falls back step by step: the spine bone, then the model root, then the enemy's own position when
// it has no body.
engine::Vector3 MiddleSpinePosition(const Enemies::Enemy& enemy) {
  const Enemies::EnemyBody* body = enemy.Body();
  const Enemies::EnemyBone* spine = body != nullptr ? body->MiddleSpine() : nullptr;
  return spine != nullptr ? spine->Position() : ModelRootPosition(enemy);
}

}  // namespace

void ControlPoint::Describe(engine::assets::TypeDescription<ControlPoint>& d) {
  d.Field("_contentRoot", &ControlPoint::_contentRoot)
      .Field("_allowToDisableContent", &ControlPoint::_allowToDisableContent);
}

std::vector<Enemies::Enemy*> ControlPoint::EnemiesUnderContent() const {
  std::vector<Enemies::Enemy*> enemies;
  if (const engine::GameObject* root = _contentRoot.Get()) root->GetComponentsInChildren(enemies);
  return enemies;
}

void ControlPoint::Init(Player::PlayerController* player, engine::render::Camera* mainCamera) {
  _player = player;
  _mainCamera = mainCamera;
  _enemies.clear();
  _hasEnemyList = _contentRoot.Get() != nullptr;
  for (Enemies::Enemy* enemy : EnemiesUnderContent())
    _enemies.emplace_back(enemy);
  GatherShockers(_lightTowers);
  GatherShockers(_zoltarCabins);
}

template <class Shocker>
void ControlPoint::GatherShockers(std::vector<engine::Ref<Shocker>>& out) {
  out.clear();
  const engine::GameObject* root = _contentRoot.Get();
  if (root == nullptr) return;
  std::vector<Shocker*> found;
  root->GetComponentsInChildren(found);
  for (Shocker* shocker : found) {
    shocker->SetTargetEnemies(&_enemies);
    out.emplace_back(shocker);
  }
}

void ControlPoint::Activate() {
  if (_isActivated || _isPassed) return;
  if (!HasEnemies()) {
    Pass();
    if (_isFinish) Data::Hub::PlayFinishAnimation.OnNext();
    return;
  }
  _isActivated = true;
  JoinUpdates();
  // A passive stop has already joined the updates, so it too waits for its enemies to die; only
  // the chase is left out.
  if (_isPassive) return;
  const Player::PlayerController* player = _player.Get();
  if (player == nullptr) {
    engine::Log::Warning(Utility::EngineExt::ComponentName(*this) +
                         "There is no player to chase; the enemies stay where they are.");
    return;
  }
  // Read once, so all enemies get the same destination: where the player stood on activation.
  const engine::Vector3 destination = player->Position();
  for (const auto& enemy : _enemies)
    if (Enemies::Enemy* e = enemy.Get()) e->Chase(destination);
}

bool ControlPoint::CheckProgress(float) const {
  // An enemy whose reference has gone null counts as dead, otherwise a removed one would hold the
  // stop for ever.
  return std::none_of(_enemies.begin(), _enemies.end(), [](const auto& enemy) {
    const Enemies::Enemy* e = enemy.Get();
    return e != nullptr && e->IsAlive();
  });
}

void ControlPoint::OnSystemUpdate(float deltaTime) {
  if (!CheckProgress(deltaTime)) return;
  // Both the updates and the activated flag end before `Passed` fires, so its subscribers find the
  // stop at rest and re-enabling it will not join again.
  LeaveUpdates();
  _isActivated = false;
  Pass();
}

void ControlPoint::Pass() {
  // Set before firing, so a subscriber that calls `Activate` again has no effect.
  _isPassed = true;
  Passed.OnNext();
}

void ControlPoint::Update() {
  if (!_isActivated) return;
  const float stopHeight = GetTransform().Position().y;
  for (const auto& enemy : _enemies) {
    Enemies::Enemy* e = enemy.Get();
    if (e == nullptr || !e->IsAlive()) continue;
    const engine::Vector3 spine = MiddleSpinePosition(*e);
    // With the stop at height 10, a spine at 6.9 is 3.1 below and too far; one at exactly 7 is
    // not.
    const bool tooFarBelow = stopHeight - spine.y > _underPointMaxDistance;
    // Damage equal to the remaining health sends the kill through the enemy's ordinary damage
    // path.
    if (tooFarBelow || !IsVisible(ModelRootPosition(*e), spine)) e->TakeDamage(e->CurrentHealth());
  }
}

bool ControlPoint::IsVisible(const engine::Vector3& modelRoot, const engine::Vector3& spine) const {
  // Without a camera nothing can be judged out of view.
  if (!_mainCamera) return true;
  // One point in view is enough, so an enemy half outside the edge lives.
  return InView(modelRoot) || InView(spine);
}

bool ControlPoint::InView(const engine::Vector3& world) const {
  const engine::Vector3 p = _mainCamera->WorldToViewportPoint(world);
  constexpr float low = -ViewportMargin;
  constexpr float high = 1.0f + ViewportMargin;
  // With the 0.05 margin, an x of -0.04 is still in view and 1.06 is not. Depth must be positive
  // because a point behind the camera can also project inside the frame.
  return p.x > low && p.x < high && p.y > low && p.y < high && p.z > 0.0f;
}

void ControlPoint::ToggleContent(bool state) {
  engine::GameObject* root = _contentRoot.Get();
  if (root != nullptr && (state || _allowToDisableContent)) root->SetActive(state);
}

bool ControlPoint::ContainsEnemy(const Enemies::Enemy& enemy) const {
  return std::any_of(_enemies.begin(), _enemies.end(),
                     [&](const auto& e) { return e.Get() == &enemy; });
}

void ControlPoint::OnEnable() {
  if (_isActivated) JoinUpdates();
}

void ControlPoint::OnDisable() {
  LeaveUpdates();
}

void ControlPoint::JoinUpdates() {
  // `Activate` and `OnEnable` can both ask to join; the flag keeps the stop from being registered
  // twice.
  if (_updating) return;
  _updating = true;
  UpdateSys::UpdateSystem::StartUpdate(*this);
}

void ControlPoint::LeaveUpdates() {
  if (!_updating) return;
  _updating = false;
  UpdateSys::UpdateSystem::StopUpdate(*this);
}

}  // namespace Levels

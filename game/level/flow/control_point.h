#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/rx/subject.h"
#include "engine/rx/unit.h"
#include "game/core/update/updatables.h"
#include "game/enemies/enemy/enemy.h"
#include "game/environment/obstacles/electricity_tower.h"
#include "game/environment/obstacles/zoltar_cabin.h"

namespace engine {
class GameObject;
}
namespace Player {
class PlayerController;
}

namespace Levels {

// A stop on the level's path, on one of the spline's control points: the player halts here until
// every enemy placed under the stop's content root is dead. The level manager gives it the player
// and the camera, activates it when the player arrives and hides or shows its content.
//
// While activated it checks on the frame pass whether any of its enemies is still alive, and
// passes (`Passed`, once) when none is. A stop without enemies passes as soon as it is activated;
// at the finish that also starts the finish animation. While activated, its enemies that the
// camera cannot see, or that have fallen more than 3 units below the stop, are killed.
//
// It leaves the frame pass when it passes, and also when it is disabled or destroyed (its level
// unloaded before it was cleared); re-enabled while still activated, it joins again.
class ControlPoint final : public engine::Component,
                           public engine::FrameUpdate,
                           public UpdateSys::IUpdatable {
 public:
  // An enemy whose middle spine bone is more than this below the stop is killed.
  static constexpr float _underPointMaxDistance = 3.0f;
  // How far outside the view (in viewport units) an enemy still counts as visible.
  static constexpr float ViewportMargin = 0.05f;

  // Content fields: "_contentRoot", "_allowToDisableContent".
  static void Describe(engine::assets::TypeDescription<ControlPoint>& d);

  // Keeps the player and the camera, gathers the enemies under the content root, and hands that
  // very list to the towers and cabins there (so they reach the stop's enemies as it has them).
  void Init(Player::PlayerController* player, engine::render::Camera* mainCamera);
  void Activate();
  // True when no enemy of the stop is alive.
  bool CheckProgress(float deltaTime) const;
  // Shows the content, or hides it if the stop allows that.
  void ToggleContent(bool state);
  bool ContainsEnemy(const Enemies::Enemy& enemy) const;

  // Fired once, when the stop is cleared.
  engine::rx::Subject<engine::rx::Unit> Passed;

  bool IsActivated() const noexcept { return _isActivated; }
  bool IsPassed() const noexcept { return _isPassed; }
  bool IsPassive() const noexcept { return _isPassive; }
  // A passive stop's enemies do not chase the player.
  void SetIsPassive(bool passive) noexcept { _isPassive = passive; }
  // The level manager marks the last stop of the path.
  bool IsFinish() const noexcept { return _isFinish; }
  void SetIsFinish(bool finish) noexcept { _isFinish = finish; }

  // The enemies were gathered and there is at least one.
  bool HasEnemies() const noexcept { return _hasEnemyList && !_enemies.empty(); }
  const std::vector<engine::Ref<Enemies::Enemy>>& AllEnemies() const noexcept { return _enemies; }
  engine::GameObject* ContentRoot() const noexcept { return _contentRoot.Get(); }
  // The enemies under the content root as it stands now (active ones only); what `Init` gathers.
  std::vector<Enemies::Enemy*> EnemiesUnderContent() const;

  void OnSystemUpdate(float deltaTime) override;
  // The out-of-view rule, on the engine's frame callback.
  void Update() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Pass();
  template <class Shocker>
  void GatherShockers(std::vector<engine::Ref<Shocker>>& out);
  void JoinUpdates();
  void LeaveUpdates();
  bool IsVisible(const engine::Vector3& modelRoot, const engine::Vector3& spine) const;
  bool InView(const engine::Vector3& world) const;

  engine::Ref<engine::GameObject> _contentRoot;
  bool _allowToDisableContent = false;
  std::vector<engine::Ref<Enemies::Enemy>> _enemies;
  bool _hasEnemyList = false;
  std::vector<engine::Ref<Envirnoment::ElectricityTower>> _lightTowers;
  std::vector<engine::Ref<Envirnoment::ZoltarCabin>> _zoltarCabins;
  engine::Ref<engine::render::Camera> _mainCamera;
  engine::Ref<Player::PlayerController> _player;
  bool _isActivated = false;
  bool _isPassed = false;
  bool _isPassive = false;
  bool _isFinish = false;
  bool _updating = false;
};

}  // namespace Levels

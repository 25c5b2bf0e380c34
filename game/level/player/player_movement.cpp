#include "game/level/player/player_movement.h"

#include <glm/geometric.hpp>

#include <utility>

#include "engine/assets/type_description.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/core/tweening/tween_ext.h"
#include "game/core/update/update_system.h"

namespace Player {

namespace {
// Within this squared distance of a waypoint the object has arrived.
constexpr float kArrivedSquared = 1e-10f;
}  // namespace

void PlayerMovement::Describe(engine::assets::TypeDescription<PlayerMovement>& d) {
  d.Field("_speed", &PlayerMovement::_speed);
}

void PlayerMovement::Move(const std::vector<engine::Ref<engine::Transform>>& path,
                          std::function<void()> callback) {
  if (path.empty()) return;
  _path = path;
  _callback = std::move(callback);
  _pointId = 0;
  _isMoving = true;
  UpdateSys::UpdateSystem::StartUpdate(*this);
}

void PlayerMovement::OnSystemUpdate(float) {
  if (!_isMoving) return;
  engine::Transform& self = GetTransform();
  const engine::Transform* waypoint = _path[_pointId].Get();
  // A waypoint that is gone is skipped.
  const engine::Vector3 target = waypoint != nullptr ? waypoint->Position() : self.Position();
  const engine::Vector3 offset = target - self.Position();
  if (waypoint == nullptr || glm::dot(offset, offset) < kArrivedSquared) {
    if (_pointId + 1 < _path.size()) {
      ++_pointId;
      return;
    }
    Stop();
    if (auto callback = std::exchange(_callback, nullptr)) callback();
    return;
  }
  // Paced by the engine's frame delta: the update system's own time scale leaves it alone.
  self.SetPosition(
      Tweening::TweenExt::MoveTowards(self.Position(), target, _speed * engine::Time::Delta()));
}

void PlayerMovement::OnDisable() {
  Stop();
}

void PlayerMovement::Stop() {
  _isMoving = false;
  UpdateSys::UpdateSystem::StopUpdate(*this);
}

}  // namespace Player

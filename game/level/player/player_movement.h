#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/update/updatables.h"

namespace engine {
class Transform;
}

namespace Player {

// Walks its object straight from waypoint to waypoint at `_speed` units per second on the frame
// pass, then calls back. A missing or empty path is ignored; a new `Move` replaces the path
// under way (its callback is dropped). Disabling it stops the walk where it is.
class PlayerMovement final : public engine::Component, public UpdateSys::IUpdatable {
 public:
  // Content fields: "_speed".
  static void Describe(engine::assets::TypeDescription<PlayerMovement>& d);

  bool IsMoving() const noexcept { return _isMoving; }
  void Move(const std::vector<engine::Ref<engine::Transform>>& path,
            std::function<void()> callback);

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void OnDisable() override;

 private:
  void Stop();

  float _speed = 0.0f;
  bool _isMoving = false;
  std::vector<engine::Ref<engine::Transform>> _path;
  std::size_t _pointId = 0;
  std::function<void()> _callback;
};

}  // namespace Player

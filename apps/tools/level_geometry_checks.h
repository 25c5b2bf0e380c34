#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace spellpath_tool {

// The rules a level scene must keep for its enemies to reach the player and for the player to
// see them, which no single field shows:
// - the path runs on the ground: every control point of the level's spline stands on the
//   navigation mesh (within a few centimetres of its height);
// - every enemy that walks the navigation mesh starts on it and can walk to within its stopping
//   distance of its stop (otherwise it never arrives and the stop never fails);
// - every enemy starts in view of its stop, as the player's camera sees it when it stops there
//   (the stop's heading along the path, the main scene's camera offset and field of view, a
//   portrait screen), and not more than 3 units below the stop: the stop kills such enemies as
//   soon as it activates.
//
// The validator shows it every scene it builds; the views are checked in `Report`, once the main
// scene's camera has been seen.
class LevelGeometryChecks {
 public:
  void SeeSceneObjects(const std::string& path, const std::vector<engine::GameObject*>& objects);
  // Builds a camera in a scratch scene of `world` to look from each stop.
  void Report(engine::World& world, engine::assets::LoadReport& report);

 private:
  struct EnemyAtStop {
    std::string file;
    std::string enemy;  // object path
    std::string stop;   // object name
    engine::Vector3 stopPosition;
    engine::Quaternion heading;  // level: the player's eyes turn only about +y
    engine::Vector3 root;
    engine::Vector3 spine;
  };
  struct Eye {
    engine::Vector3 offset{0.0f, 1.7f, 0.0f};  // camera position relative to the eyes
    engine::Quaternion rotation = engine::IdentityRotation;
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
  };

  void CheckLevel(const std::string& path, const engine::GameObject& managerObject,
                  const std::vector<engine::GameObject*>& objects);
  void SeeCamera(const engine::GameObject& object);
  void Problem(const std::string& file, const std::string& object, std::string message,
               std::string hint = {});

  std::vector<engine::assets::Diagnostic> problems_;
  std::vector<EnemyAtStop> enemies_;
  Eye eye_;
  bool sawCamera_ = false;
};

}  // namespace spellpath_tool

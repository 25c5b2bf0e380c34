#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace Levels {

class ControlPoint;

// The rules of level content that single fields cannot show: every location has levels and
// every location order has locations; every level names a scene that exists under scenes/, and
// that scene has a level manager with a path of at least two stops, of which every one but the
// finish holds at least one enemy and the finish holds none; each stop's content root is an
// object of its own, holding no stop; the scene has one finish set piece (`FinishAnimation`),
// under its last stop; every electricity tower and cabin of a scene lies under a stop's content
// root (the stop hands them its enemies).
//
// The validator shows it every asset it loads and every scene it builds (before the scene's
// objects go, never woken), then asks for the problems.
class LevelContentRules {
 public:
  explicit LevelContentRules(const engine::assets::AssetDatabase& assets) : assets_(&assets) {}

  void SeeAsset(const std::string& path, const engine::assets::Asset& asset);
  void SeeScene(const std::string& path, const std::vector<engine::GameObject*>& objects);
  void Report(engine::assets::LoadReport& report) const;

 private:
  void CheckFinish(const std::string& path, const engine::GameObject& manager,
                   const std::vector<engine::GameObject*>& objects, const ControlPoint& last);
  // Each stop's content root is its own object of enemies: not one holding stops, not shared.
  void CheckContentRoots(const std::string& path, const std::vector<ControlPoint*>& stops);
  void CheckShockers(const std::string& path, const std::vector<engine::GameObject*>& objects);
  void Problem(const std::string& path, std::string field, std::string message);
  void ObjectProblem(const std::string& path, const engine::GameObject& object,
                     std::string component, std::string field, std::string message);

  const engine::assets::AssetDatabase* assets_;
  // Scene name -> the level files that load it.
  std::map<std::string, std::vector<std::string>> levelScenes_;
  std::set<std::string> scenesWithManager_;
  std::vector<engine::assets::Diagnostic> problems_;
};

}  // namespace Levels

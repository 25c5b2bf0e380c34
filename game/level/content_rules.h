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
// finish holds at least one enemy and the finish holds none; the scene has one finish set piece
// (`FinishAnimation`), under its last stop.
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

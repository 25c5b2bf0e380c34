#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/diagnostic.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"

namespace Data::Hands {
class HandConfig;
}
namespace Hands {
class Hand;
}
namespace Skins {
class SkinConfig;
class SkinConfigList;
class SkinsManager;
}  // namespace Skins

namespace spellpath_tool {

// The rules that tie the hands' content files together, beyond what each file says alone: hand
// ids are unique, each hand has its three icons, and every id that skins, features and the default
// hands use has a configuration; each hand reads a configuration of its own family; a throwing
// hand, and its configuration, can throw (speeds and rates that are divided by are above 0, the
// projectile template, launch point and model are there); a shooting hand, and its
// configuration, can fire (fire rates, speeds and lifetimes above 0, a projectile template giving
// the hand's projectile, a muzzle) and its projectiles sweep at least one step's flight; every
// enemy can be taken by a black hole, and every black hole pulls at a positive speed; skin ids
// are unique and each skin list's default skin is in the list; every hand controller's skin list is
// one the skins manager keeps for that same hand.
//
// The validator shows it every asset it loads and every scene it builds (before the scene's
// objects go), then asks for the problems.
class HandContentChecks {
 public:
  explicit HandContentChecks(engine::assets::AssetDatabase& assets) : assets_(&assets) {}

  void SeeAsset(const std::string& path, const engine::assets::Asset& asset);
  void SeeObjects(const std::string& path, const std::vector<engine::GameObject*>& objects);
  void Report(engine::assets::LoadReport& report) const;

 private:
  struct Controller {
    std::string file;
    std::string object;
    std::string handId;
    const Skins::SkinConfigList* skins;
  };

  void Problem(engine::assets::LoadReport& report, const std::string& path,
               std::string message) const;
  void ObjectProblem(const std::string& path, const engine::GameObject& object,
                     const std::string& component, std::string message);
  // A shooting hand's projectiles sweep at least one step's flight.
  void CheckSweep(const std::string& path, const engine::GameObject& object,
                  const Hands::Hand& hand, const engine::assets::Template& projectile);

  engine::assets::AssetDatabase* assets_;
  std::multimap<std::string, std::string> handFiles_;  // hand id -> file
  std::multimap<std::string, std::string> skinFiles_;  // skin id -> file
  std::vector<const Skins::SkinConfigList*> skinLists_;
  std::vector<const Skins::SkinConfigList*> managedLists_;
  bool sawSkinsManager_ = false;
  std::vector<Controller> controllers_;
  // Problems found while the objects were there to look at.
  std::vector<engine::assets::Diagnostic> objectProblems_;
};

}  // namespace spellpath_tool

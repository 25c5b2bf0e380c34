#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/diagnostic.h"
#include "engine/core/game_object.h"

namespace spellpath_tool {

// Every hand the laboratories can hand the player (a laboratory item, a craft palette item, a
// recipe's result) has a controller in the main scene's right hand slot, so that no selection
// and no Apply leaves the player without a right hand.
//
// The validator shows it every asset it loads and every scene it builds, then asks for the
// problems.
class LabContentChecks {
 public:
  explicit LabContentChecks(engine::assets::AssetDatabase& assets, std::string mainScene)
      : assets_(&assets), mainScene_(std::move(mainScene)) {}

  void SeeAsset(const std::string& path, const engine::assets::Asset& asset);
  void SeeObjects(const std::string& path, const std::vector<engine::GameObject*>& objects);
  void Report(engine::assets::LoadReport& report) const;

 private:
  struct Use {
    engine::assets::Diagnostic where;
    std::string handId;
  };

  engine::assets::AssetDatabase* assets_;
  std::string mainScene_;
  bool sawMainScene_ = false;
  std::set<std::string> rightHands_;
  std::vector<Use> uses_;
};

}  // namespace spellpath_tool

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"

namespace spellpath_tool {

// Every template of a pooled object (its root carries a pool element) is pre-warmed by the
// scenes' pre-warmers exactly once, with a positive count, so that the first shot of a level
// never builds a copy mid-fight.
class PoolContentChecks {
 public:
  void SeeTemplate(const std::string& path, const engine::assets::Template& made,
                   const std::vector<engine::GameObject*>& objects);
  void SeeSceneObjects(const std::string& path, const std::vector<engine::GameObject*>& objects);
  void Report(engine::assets::LoadReport& report) const;

 private:
  struct Entry {
    std::string scene;
    std::string object;
    int count = 0;
  };
  std::map<std::string, std::string> pooledTemplates_;  // asset path -> file as shown
  std::map<std::string, std::vector<Entry>> entries_;   // asset path -> pre-warm entries
};

}  // namespace spellpath_tool

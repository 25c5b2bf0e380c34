#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace spellpath_tool {

// The beam chain's two elements must be neither a fatal nor a cancelling pair in any enemy: a
// fatal pair kills before the chain hears of the shock, and a cancelling one dries the enemy, so
// the chain would never link it. Sees the objects of every scene and template, then reports.
class ChainContentChecks {
 public:
  void SeeObjects(const std::string& file, const std::vector<engine::GameObject*>& objects);
  void Report(engine::assets::LoadReport& report) const;

 private:
  struct Pair {
    std::string file;
    std::string object;
    std::string first;
    std::string second;
    bool fatal = false;
  };
  struct Chain {
    std::string file;
    std::string object;
    std::string condition;
    std::string cause;
  };
  std::vector<Chain> chains_;
  std::vector<Pair> pairs_;
};

}  // namespace spellpath_tool

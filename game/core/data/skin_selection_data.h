#pragma once

#include <string>

namespace Data::Skins {

// The skin an entity (a hand, by its id) wears.
struct SkinSelectionData {
  std::string EntityId;
  std::string SkinId;

  friend bool operator==(const SkinSelectionData&, const SkinSelectionData&) = default;
};

}  // namespace Data::Skins

/*
 * Cuts an asset's short name out of its stored path.
 */
#include "engine/assets/asset.h"

namespace engine::assets {

std::string Asset::AssetName() const {
  const auto slash = path_.find_last_of('/');
  std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  // Only the last dot counts: "a.b.json" gives "a.b".
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace engine::assets

/*
 * Looks up component and asset types by their content names, in two separate maps, so one name can
 * stand for both a component and an asset.
 */
#include "engine/assets/type_registry.h"

namespace engine::assets {

TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
  auto it = components_.find(name);
  // The pointer stays valid as more types are added, because map nodes don't move.
  return it == components_.end() ? nullptr : &it->second.entry;
}

const AssetType* TypeRegistry::FindAsset(std::string_view name) const {
  auto it = assets_.find(name);
  return it == assets_.end() ? nullptr : &it->second.entry;
}

std::vector<std::string> TypeRegistry::ComponentNames() const {
  std::vector<std::string> names;
  for (const auto& [name, registered] : components_)
    names.push_back(name);
  return names;
}

std::vector<std::string> TypeRegistry::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, registered] : assets_)
    names.push_back(name);
  return names;
}

}  // namespace engine::assets

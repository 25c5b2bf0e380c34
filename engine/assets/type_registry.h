#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/type_description.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine::assets {

// A component type content files can put on objects ("type": "ControlPoint").
struct ComponentType {
  std::string name;
  const TypeInfo* fields;
  // Adds a default-made component to the object; returns it, and itself as the described type.
  std::function<Component&(GameObject&, void*& described)> add;
};

// A configuration asset type ("type": "LevelData").
struct AssetType {
  std::string name;
  const TypeInfo* fields;
  std::function<std::unique_ptr<Asset>(void*& described)> create;
};

// Every type content files may name. Each module adds its types once at start-up (adding the same
// type under the same name again is harmless); a name taken by another type is refused.
class TypeRegistry {
 public:
  static TypeRegistry& Global();

  template <class T>
  requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
  void AddComponent(const std::string& name) {
    Add(components_, name, typeid(T),
        ComponentType{name, &DescriptionOf<T>(),
                      [](GameObject& object, void*& described) -> Component& {
                        T& added = object.AddComponent<T>();
                        described = &added;
                        return added;
                      }});
  }

  template <class T>
  requires std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>
  void AddAsset(const std::string& name) {
    Add(assets_, name, typeid(T), AssetType{name, &DescriptionOf<T>(), [](void*& described) {
                                              auto made = std::make_unique<T>();
                                              described = made.get();
                                              return std::unique_ptr<Asset>(std::move(made));
                                            }});
  }

  const ComponentType* FindComponent(std::string_view name) const;
  const AssetType* FindAsset(std::string_view name) const;
  std::vector<std::string> ComponentNames() const;
  std::vector<std::string> AssetNames() const;

 private:
  template <class Entry>
  struct Registered {
    const std::type_info* type;
    Entry entry;
  };

  template <class Entry>
  void Add(std::map<std::string, Registered<Entry>, std::less<>>& table, const std::string& name,
           const std::type_info& type, Entry entry) {
    auto it = table.find(name);
    if (it != table.end()) {
      if (*it->second.type != type) {
        Log::Error("TypeRegistry:: The content type name \"" + name + "\" is taken by " +
                   TypeName(*it->second.type) + "; " + TypeName(type) + " is not registered.");
      }
      return;
    }
    table.emplace(name, Registered<Entry>{&type, std::move(entry)});
  }

  std::map<std::string, Registered<ComponentType>, std::less<>> components_;
  std::map<std::string, Registered<AssetType>, std::less<>> assets_;
};

}  // namespace engine::assets

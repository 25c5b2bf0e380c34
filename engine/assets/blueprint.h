#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"
#include "engine/assets/type_registry.h"
#include "engine/math/math.h"

namespace engine::assets {

class AssetDatabase;

// One parsed content file, kept for as long as objects are built from it.
struct SourceFile {
  std::string path;     // under the content folder
  std::string display;  // as messages show it
  std::string text;
  Json document;
};

// The objects a scene or template file describes, flattened in hierarchy order (parents before
// children) with template instances expanded, ready to build. Field values stay as JSON and are
// read when objects are built, because references need the built objects.
struct Blueprint {
  struct FieldValue {
    const FieldInfo* field;
    const Json* value;
    std::string pointer;
    const SourceFile* file;
    int scope;  // where the references in the value resolve
  };
  struct ComponentEntry {
    const ComponentType* type;
    bool enabled = true;
    std::vector<FieldValue> fields;
  };
  struct ObjectEntry {
    std::string name;
    int parent = -1;  // index of the parent entry; -1 for a root
    // The ids this object answers to, each in its namespace: a template copy's root has its id in
    // the file that places it and its own id inside the template.
    std::vector<std::pair<int, std::int64_t>> ids;
    bool active = true;
    int layer = 0;
    Vector3 position{0.0f};
    Quaternion rotation = IdentityRotation;
    Vector3 scale{1.0f};
    std::vector<ComponentEntry> components;
    std::string path;  // "/Level/Path/Start", for messages
  };

  std::vector<ObjectEntry> objects;
  std::vector<std::shared_ptr<const SourceFile>> files;  // everything `objects` points into
  int scopeCount = 1;
};

// Parses a scene file ({"objects": [...]}) or a template file ({"root": {...}}) into `out`,
// loading the templates it instantiates through `assets`. Problems go to `report`; the blueprint
// is only usable if none were added.
void ParseBlueprint(std::shared_ptr<const SourceFile> file, AssetDatabase& assets, Blueprint& out,
                    LoadReport& report);

}  // namespace engine::assets

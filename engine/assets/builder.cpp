#include "engine/assets/builder.h"

#include <unordered_map>

#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/object_batch.h"

namespace engine::assets {

namespace {
struct ScopedId {
  int scope;
  std::int64_t id;
  bool operator==(const ScopedId&) const = default;
};
struct ScopedIdHash {
  // The shift keeps equal pairs apart: where integers hash to themselves, (3, 3) and (4, 4) would
  // both give 0 without it, but give 5 and 12 with it.
  std::size_t operator()(const ScopedId& s) const noexcept {
    return std::hash<std::int64_t>()(s.id) ^ (std::hash<int>()(s.scope) << 1);
  }
};
void ReportStopped(const Blueprint& blueprint, LoadReport& report) {
  Diagnostic d;
  d.file = blueprint.files.empty() ? std::string() : blueprint.files.front()->display;
  d.message = "the load stopped: the game was asked to end";
  report.Add(std::move(d));
}

}  // namespace

std::vector<GameObject*> BuildBlueprint(const Blueprint& blueprint, ObjectBatch& batch,
                                        Transform* parent, AssetDatabase& assets,
                                        LoadReport& report) {
  std::vector<GameObject*> built;
  built.reserve(blueprint.objects.size());
  std::vector<GameObject*> roots;
  std::unordered_map<ScopedId, GameObject*, ScopedIdHash> ids;
  for (const Blueprint::ObjectEntry& entry : blueprint.objects) {
    if (assets.StopRequested()) {
      ReportStopped(blueprint, report);
      return roots;
    }
    Transform* under =
        entry.parent < 0 ? parent : &built[static_cast<std::size_t>(entry.parent)]->GetTransform();
    GameObject& object = batch.CreateObject(entry.name, under, entry.active);
    object.SetLayer(entry.layer);
    Transform& t = object.GetTransform();
    t.SetLocalPosition(entry.position);
    t.SetLocalRotation(entry.rotation);
    t.SetLocalScale(entry.scale);
    built.push_back(&object);
    if (entry.parent < 0) roots.push_back(&object);
    for (const auto& [scope, id] : entry.ids)
      ids.emplace(ScopedId{scope, id}, &object);
  }

  // Components first, on every object, so that references between them can resolve.
  struct Made {
    const Blueprint::ComponentEntry* entry;
    void* described;
    const Blueprint::ObjectEntry* object;
  };
  std::vector<Made> made;
  for (std::size_t i = 0; i < blueprint.objects.size(); ++i) {
    const Blueprint::ObjectEntry& entry = blueprint.objects[i];
    for (const Blueprint::ComponentEntry& component : entry.components) {
      void* described = nullptr;
      Component& added = component.type->add(*built[i], described);
      added.SetEnabled(component.enabled);
      made.push_back({&component, described, &entry});
    }
  }

  int scope = -1;
  auto resolve = [&](std::int64_t id) -> GameObject* {
    auto it = ids.find(ScopedId{scope, id});
    return it == ids.end() ? nullptr : it->second;
  };
  const SourceFile* file = nullptr;
  std::optional<ReadContext> context;
  for (const Made& m : made) {
    if (assets.StopRequested()) {
      ReportStopped(blueprint, report);
      return roots;
    }
    for (const Blueprint::FieldValue& value : m.entry->fields) {
      if (value.file != file) {
        file = value.file;
        context.emplace(report, file->display, file->text, &assets);
        context->SetResolver(resolve);
      }
      scope = value.scope;
      context->SetObjectPath(m.object->path);
      context->SetComponent(m.entry->type->name);
      context->SetPointer(value.pointer);
      context->SetField(value.field->name);
      value.field->ReadChecked(m.described, *value.value, *context);
    }
  }
  return roots;
}

}  // namespace engine::assets

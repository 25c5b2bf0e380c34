#include "engine/assets/blueprint.h"

#include <algorithm>
#include <map>

#include "engine/assets/asset_database.h"
#include "engine/assets/content_limits.h"
#include "engine/assets/field_codec.h"
#include "engine/assets/template.h"

namespace engine::assets {

namespace {

// A member read below must also be listed here, or files that use it are reported as having an
// unknown member.
const std::vector<std::string> kObjectKeys = {"id",       "name",     "active",   "layer",
                                              "position", "rotation", "scale",    "components",
                                              "children", "template", "overrides"};
const std::vector<std::string> kComponentKeys = {"type", "enabled", "fields"};
const std::vector<std::string> kOverrideKeys = {"object", "component", "fields"};

// Reports members of `object` that are not among `known`.
void CheckKeys(const Json& object, const std::vector<std::string>& known, ReadContext& context,
               std::string_view what) {
  // Unknown members are reported but do not stop the caller, which goes on to read the ones it
  // knows. "positon" is one edit from "position" and gets that as its hint.
  for (const auto& [key, value] : object.items()) {
    if (std::find(known.begin(), known.end(), key) != known.end()) continue;
    ReadContext::Place place(context, key, "");
    context.Error("unknown " + std::string(what) + " member \"" + key + "\"",
                  DidYouMean(key, known));
  }
}

class Parser {
 public:
  Parser(AssetDatabase& assets, Blueprint& out, LoadReport& report)
      : assets_(assets), out_(out), report_(report) {}

  void ParseFile(const std::shared_ptr<const SourceFile>& file) {
    out_.files.push_back(file);
    ReadContext context = ContextFor(*file);
    try {
      ParseDocument(*file, context);
    } catch (const Json::exception& e) {
      context.Error("the file cannot be read: " + std::string(e.what()));
    }
  }

 private:
  void ParseDocument(const SourceFile& file, ReadContext& context) {
    const Json& doc = file.document;
    if (!doc.is_object()) return context.Mismatch("an object with \"objects\" or \"root\"", doc);
    const int scope = 0;
    if (doc.contains("root")) {
      CheckKeys(doc, {"root"}, context, "template");
      ParseObject(file, doc["root"], "/root", -1, scope);
    } else if (doc.contains("objects")) {
      CheckKeys(doc, {"objects"}, context, "scene");
      const Json& objects = doc["objects"];
      if (!objects.is_array()) {
        ReadContext::Place place(context, "objects", "");
        return context.Mismatch("a list of objects", objects);
      }
      for (std::size_t i = 0; i < objects.size() && !stopped_; ++i) {
        ParseObject(file, objects[i], "/objects/" + std::to_string(i), -1, scope);
      }
    } else {
      context.Error("a scene needs \"objects\" and a template needs \"root\"");
    }
  }

  ReadContext ContextFor(const SourceFile& file) {
    return ReadContext(report_, file.display, file.text, &assets_);
  }

  void ParseObject(const SourceFile& file, const Json& object, const std::string& pointer,
                   int parent, int scope) {
    ReadContext context = ContextFor(file);
    context.SetPointer(pointer);
    if (stopped_) return;
    if (assets_.StopRequested()) {
      stopped_ = true;
      return context.Error("the load stopped: the game was asked to end");
    }
    if (!object.is_object()) return context.Mismatch("an object", object);
    CheckKeys(object, kObjectKeys, context, "object");

    std::optional<std::string> name;
    if (object.contains("name")) {
      ReadContext::Place place(context, "name", "");
      std::string read;
      FieldCodec<std::string>::Read(object["name"], read, context);
      name = std::move(read);
    }
    const std::string parentPath =
        parent < 0 ? std::string() : out_.objects[static_cast<std::size_t>(parent)].path;

    int index = -1;
    if (object.contains("template")) {
      index = Instantiate(file, object, context, parent, scope, parentPath, name);
      if (index < 0) return;
    } else {
      if (!RoomFor(1, context)) return;
      index = static_cast<int>(out_.objects.size());
      Blueprint::ObjectEntry& entry = out_.objects.emplace_back();
      entry.parent = parent;
      entry.name = name.value_or("Object");
      entry.path = parentPath + "/" + entry.name;
    }
    Blueprint::ObjectEntry& entry = out_.objects[static_cast<std::size_t>(index)];
    const std::string path = entry.path;
    context.SetObjectPath(path);
    ReadObjectMembers(object, entry, context, scope);

    ForEachListed(object, "components", "a list of components", context,
                  [&](const Json& component, const std::string& at) {
                    ParseComponent(file, component, at, index, scope, path);
                  });
    ForEachListed(object, "children", "a list of objects", context,
                  [&](const Json& child, const std::string& at) {
                    ParseObject(file, child, at, index, scope);
                  });
  }

  // Calls `each(element, pointer)` for the elements of the list `object[key]`, if there is one.
  template <class Each>
  static void ForEachListed(const Json& object, const char* key, std::string_view expected,
                            ReadContext& context, Each&& each) {
    if (!object.contains(key)) return;
    ReadContext::Place place(context, key, "");
    const Json& list = object[key];
    if (!list.is_array()) return context.Mismatch(expected, list);
    for (std::size_t i = 0; i < list.size(); ++i)
      each(list[i], AppendPointer(context.Pointer(), i));
  }

  void ReadObjectMembers(const Json& object, Blueprint::ObjectEntry& entry, ReadContext& context,
                         int scope) {
    if (object.contains("id")) {
      ReadContext::Place place(context, "id", "");
      std::int64_t id = 0;
      // Read returns nothing, so a changed error count is the sign that it failed. Without this
      // test a bad id could be registered as 0.
      const std::size_t before = context.ErrorCount();
      FieldCodec<std::int64_t>::Read(object["id"], id, context);
      if (context.ErrorCount() == before) AddId(entry, scope, id, context);
    }
    // A member that is absent keeps the value already in the entry, which is either the default or
    // the one copied from the template.
    auto read = [&](const char* key, auto& value) {
      if (!object.contains(key)) return;
      ReadContext::Place place(context, key, "");
      FieldCodec<std::decay_t<decltype(value)>>::Read(object[key], value, context);
    };
    read("active", entry.active);
    read("position", entry.position);
    read("rotation", entry.rotation);
    read("scale", entry.scale);
    if (object.contains("layer")) {
      ReadContext::Place place(context, "layer", "");
      // Read into a local, so that a value out of range, such as 32, is reported without replacing
      // the entry's layer.
      int layer = entry.layer;
      FieldCodec<int>::Read(object["layer"], layer, context);
      if (layer < 0 || layer > 31) {
        context.Error("expected a layer from 0 to 31, found " + std::to_string(layer));
      } else {
        entry.layer = layer;
      }
    }
  }

  // Catches duplicates within one scope. Copied ids are not entered in `ids_`, because Instantiate
  // moves them to scopes of their own; id 7 may therefore occur both in this file and in a
  // template it places. A copied root keeps its template id and gains this one.
  void AddId(Blueprint::ObjectEntry& entry, int scope, std::int64_t id, ReadContext& context) {
    auto [it, added] = ids_.emplace(std::make_pair(scope, id), entry.path);
    if (!added) {
      context.Error("duplicate id " + std::to_string(id) + ", already used by " + it->second);
      return;
    }
    entry.ids.emplace_back(scope, id);
  }

  void ParseComponent(const SourceFile& file, const Json& component, const std::string& pointer,
                      int objectIndex, int scope, const std::string& path) {
    // A context of its own, so that the component's pointer and name do not stay behind in the one
    // used for the object.
    ReadContext context = ContextFor(file);
    context.SetPointer(pointer);
    context.SetObjectPath(path);
    if (!component.is_object()) return context.Mismatch("a component object", component);
    CheckKeys(component, kComponentKeys, context, "component");
    if (!component.contains("type") || !component["type"].is_string()) {
      return context.Error("a component needs its \"type\" as a string");
    }
    const auto& typeName = component["type"].get_ref<const std::string&>();
    const ComponentType* type = TypeRegistry::Global().FindComponent(typeName);
    if (type == nullptr) {
      ReadContext::Place place(context, "type", "");
      return context.Error("unknown component \"" + typeName + "\"",
                           DidYouMean(typeName, TypeRegistry::Global().ComponentNames()));
    }
    context.SetComponent(typeName);
    Blueprint::ComponentEntry entry{type, true, {}};
    if (component.contains("enabled")) {
      ReadContext::Place place(context, "enabled", "");
      FieldCodec<bool>::Read(component["enabled"], entry.enabled, context);
    }
    if (component.contains("fields")) {
      ReadContext::Place place(context, "fields", "");
      CollectFields(file, component["fields"], *type, context, scope, entry.fields);
    }
    // Added even when some of its fields were reported, with those that passed the name check.
    out_.objects[static_cast<std::size_t>(objectIndex)].components.push_back(std::move(entry));
  }

  // Checks the field names of `fields` against the type; each known one replaces an earlier
  // value of the same field in `into`.
  void CollectFields(const SourceFile& file, const Json& fields, const ComponentType& type,
                     ReadContext& context, int scope, std::vector<Blueprint::FieldValue>& into) {
    if (!fields.is_object()) return context.Mismatch("an object of fields", fields);
    for (const auto& [name, value] : fields.items()) {
      ReadContext::Place place(context, name, name);
      const FieldInfo* field = type.fields->Find(name);
      if (field == nullptr) {
        context.Error("unknown field \"" + name + "\"", DidYouMean(name, type.fields->Names()));
        continue;
      }
      // `value` refers to the element inside the document, so its address outlives the loop. File
      // and scope travel with each value because an override comes from another file than the
      // component it changes.
      Blueprint::FieldValue fieldValue{field, &value, context.Pointer(), &file, scope};
      // `into` starts empty for a new component but holds the template's values for an override.
      // Replacing the whole record also swaps pointer, file and scope, so an overriding reference
      // to id 7 means object 7 of the placing file, not of the template.
      auto same = std::find_if(into.begin(), into.end(),
                               [&](const Blueprint::FieldValue& f) { return f.field == field; });
      if (same != into.end()) {
        *same = std::move(fieldValue);
      } else {
        into.push_back(std::move(fieldValue));
      }
    }
  }

  // Copies a template's objects in place of this entry; the index of the copy's root, or -1.
  int Instantiate(const SourceFile& file, const Json& object, ReadContext& context, int parent,
                  int scope, const std::string& parentPath,
                  const std::optional<std::string>& name) {
    const Template* source = nullptr;
    {
      ReadContext::Place place(context, "template", "");
      const Json& value = object["template"];
      if (!value.is_string()) {
        context.Mismatch("the path of a template", value);
        return -1;
      }
      FieldCodec<const Template*>::Read(value, source, context);
      if (source == nullptr) return -1;
      if (!source->IsReady()) {
        context.Error("the template \"" + value.get<std::string>() + "\" contains itself");
        return -1;
      }
    }
    const Blueprint& copied = source->GetBlueprint();
    if (!RoomFor(copied.objects.size(), context)) return -1;
    const int base = static_cast<int>(out_.objects.size());
    const int scopeBase = out_.scopeCount;
    out_.scopeCount += copied.scopeCount;
    out_.files.insert(out_.files.end(), copied.files.begin(), copied.files.end());
    for (const Blueprint::ObjectEntry& original : copied.objects) {
      Blueprint::ObjectEntry entry = original;
      entry.parent = original.parent < 0 ? parent : original.parent + base;
      for (auto& [idScope, id] : entry.ids)
        idScope += scopeBase;
      for (auto& component : entry.components) {
        for (auto& field : component.fields)
          field.scope += scopeBase;
      }
      out_.objects.push_back(std::move(entry));
    }
    // Paths inside the copy start from where it is placed, under its own name.
    Blueprint::ObjectEntry& root = out_.objects[static_cast<std::size_t>(base)];
    if (name) root.name = *name;
    root.path = parentPath + "/" + root.name;
    for (std::size_t i = static_cast<std::size_t>(base) + 1; i < out_.objects.size(); ++i) {
      Blueprint::ObjectEntry& e = out_.objects[i];
      e.path = out_.objects[static_cast<std::size_t>(e.parent)].path + "/" + e.name;
    }
    if (object.contains("overrides")) {
      ReadContext::Place overridesPlace(context, "overrides", "");
      ApplyOverrides(file, object["overrides"], context, base, scope);
    }
    return base;
  }

  void ApplyOverrides(const SourceFile& file, const Json& overrides, ReadContext& context,
                      int rootIndex, int scope) {
    if (!overrides.is_array()) return context.Mismatch("a list of overrides", overrides);
    // A faulty override is reported and skipped by itself; the ones after it still apply.
    for (std::size_t i = 0; i < overrides.size(); ++i) {
      ReadContext::Place place(context, i);
      const Json& entry = overrides[i];
      if (!entry.is_object()) {
        context.Mismatch("an override object", entry);
        continue;
      }
      CheckKeys(entry, kOverrideKeys, context, "override");
      // Stays empty when "object" is absent, which selects the copy's root.
      std::string objectPath;
      if (entry.contains("object")) {
        ReadContext::Place objectPlace(context, "object", "");
        FieldCodec<std::string>::Read(entry["object"], objectPath, context);
      }
      const int target = FindInCopy(rootIndex, objectPath);
      if (target < 0) {
        ReadContext::Place objectPlace(context, "object", "");
        context.Error("the template has no object \"" + objectPath + "\"");
        continue;
      }
      if (!entry.contains("component") || !entry["component"].is_string()) {
        context.Error("an override names its \"component\" as a string");
        continue;
      }
      const auto& typeName = entry["component"].get_ref<const std::string&>();
      auto& components = out_.objects[static_cast<std::size_t>(target)].components;
      // Picks the first component of that type if the object has several.
      auto component = std::find_if(components.begin(), components.end(),
                                    [&](const auto& c) { return c.type->name == typeName; });
      if (component == components.end()) {
        ReadContext::Place componentPlace(context, "component", "");
        std::vector<std::string> present;
        for (const auto& c : components)
          present.push_back(c.type->name);
        context.Error("the template's object has no component \"" + typeName + "\"",
                      DidYouMean(typeName, present));
        continue;
      }
      if (entry.contains("fields")) {
        ReadContext::Place fieldsPlace(context, "fields", "");
        context.SetComponent(typeName);
        CollectFields(file, entry["fields"], *component->type, context, scope, component->fields);
        // Cleared so that problems in later overrides are not attributed to this component.
        context.SetComponent("");
      }
    }
  }

  // The entry at `relativePath` ("Body/Hips", "" for the root) in the copy rooted at `root`.
  int FindInCopy(int root, std::string_view relativePath) {
    // Descends one name per step. For "Body/Hips" the first step takes "Body" and leaves "Hips";
    // the second finds no '/', takes the rest, and the clamp keeps remove_prefix within the 4
    // characters left.
    int at = root;
    while (!relativePath.empty()) {
      const std::string_view name = relativePath.substr(0, relativePath.find('/'));
      relativePath.remove_prefix(std::min(relativePath.size(), name.size() + 1));
      int next = -1;
      // Children come after their parent, so the search starts just past it. The first match wins
      // among siblings that share a name.
      for (std::size_t i = static_cast<std::size_t>(at) + 1; i < out_.objects.size(); ++i) {
        if (out_.objects[i].parent == at && out_.objects[i].name == name) {
          next = static_cast<int>(i);
          break;
        }
      }
      if (next < 0) return -1;
      at = next;
    }
    return at;
  }

  // False (reported once, and the rest of the file is skipped) when `count` more objects would
  // pass the limit.
  bool RoomFor(std::size_t count, ReadContext& context) {
    if (out_.objects.size() + count <= ContentLimits::MaxObjectsPerScene) return true;
    if (!stopped_) {
      context.Error("more than " + std::to_string(ContentLimits::MaxObjectsPerScene) +
                    " objects, the limit for one scene or template");
    }
    stopped_ = true;
    return false;
  }

  AssetDatabase& assets_;
  Blueprint& out_;
  // A limit or a termination request ended the parse.
  bool stopped_ = false;
  LoadReport& report_;
  // Maps scope and id to the path of the object that claimed them, which the duplicate message
  // quotes.
  std::map<std::pair<int, std::int64_t>, std::string> ids_;
};

}  // namespace

void ParseBlueprint(std::shared_ptr<const SourceFile> file, AssetDatabase& assets, Blueprint& out,
                    LoadReport& report) {
  Parser(assets, out, report).ParseFile(file);
}

}  // namespace engine::assets

#include "engine/assets/type_description.h"

#include <nlohmann/json.hpp>

namespace engine::assets {

const FieldInfo* TypeInfo::Find(std::string_view name) const {
  // Scans in description order, so if two fields share a name, for example an inherited one, the
  // first one described wins.
  for (const FieldInfo& f : fields) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

std::vector<std::string> TypeInfo::Names() const {
  std::vector<std::string> names;
  names.reserve(fields.size());
  for (const FieldInfo& f : fields)
    names.push_back(f.name);
  return names;
}

void FieldInfo::ReadChecked(void* instance, const Json& value, ReadContext& context) const {
  try {
    read(instance, value, context);
  } catch (const Json::exception& e) {
    context.Error("the value cannot be read: " + std::string(e.what()));
  }
}

void TypeInfo::ReadFields(void* instance, const Json& object, ReadContext& context,
                          bool nested) const {
  if (!object.is_object()) {
    context.Mismatch("an object of fields", object);
    return;
  }
  for (const auto& [name, value] : object.items()) {
    ReadContext::Place place(context, name, nested ? "." + name : name);
    const FieldInfo* field = Find(name);
    if (field == nullptr) {
      context.Error("unknown field \"" + name + "\"", DidYouMean(name, Names()));
      continue;
    }
    field->ReadChecked(instance, value, context);
  }
}

}  // namespace engine::assets

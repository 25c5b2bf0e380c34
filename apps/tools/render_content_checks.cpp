#include "apps/tools/render_content_checks.h"

#include "apps/tools/object_path.h"
#include "engine/render/drawable_values.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace spellpath_tool {

namespace {

void Add(const std::string& file, const std::string& object, const std::string& component,
         const std::vector<engine::render::ValueProblem>& problems,
         engine::assets::LoadReport& report) {
  for (const auto& problem : problems) {
    engine::assets::Diagnostic d;
    d.file = file;
    d.objectPath = object;
    d.component = component;
    d.field = problem.field;
    d.message = problem.message + " (the window draws the default instead)";
    report.Add(std::move(d));
  }
}

}  // namespace

void CheckRenderAsset(const std::string& file, const engine::assets::Asset& asset,
                      engine::assets::LoadReport& report) {
  if (const auto* material = dynamic_cast<const engine::render::Material*>(&asset))
    Add(file, "", "", engine::render::CheckMaterial(*material), report);
  if (const auto* model = dynamic_cast<const engine::render::Model*>(&asset))
    Add(file, "", "", engine::render::CheckModel(*model), report);
}

void CheckRenderObjects(const std::string& file, const std::vector<engine::GameObject*>& objects,
                        engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    if (const auto* light = object->GetComponent<engine::render::Light>())
      Add(file, ObjectPath(*object), "Light", engine::render::CheckLight(*light), report);
  }
}

}  // namespace spellpath_tool

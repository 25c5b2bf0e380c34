/*
 * Matches pooled templates with the entries of the scenes' pre-warmers, using the template's asset
 * path as the key on both sides. Templates and scenes may be shown in any order, since the two
 * maps meet only in Report. Pre-warmed templates that carry no pool element are not reported.
 */
#include "apps/tools/pool_content_checks.h"

#include "apps/tools/object_path.h"

#include "game/core/pooling/pool_element.h"
#include "game/core/pooling/pooling_pre_warmer.h"
#include "game/core/utility/text_format.h"

namespace spellpath_tool {

void PoolContentChecks::SeeTemplate(const std::string& path, const engine::assets::Template& made,
                                    const std::vector<engine::GameObject*>& objects) {
  if (objects.empty()) return;
  // Looks only at the first object, the template's root; a pool element further down does not make
  // the template pooled.
  for (const auto& component : objects.front()->Components()) {
    if (dynamic_cast<const Pooling::IGenericPoolElement*>(component.get()) != nullptr) {
      pooledTemplates_.emplace(made.AssetPath(), path);
      return;
    }
  }
}

void PoolContentChecks::SeeSceneObjects(const std::string& path,
                                        const std::vector<engine::GameObject*>& objects) {
  for (const engine::GameObject* object : objects) {
    const auto* warmer = object->GetComponent<Pooling::PoolingPreWarmer>();
    if (warmer == nullptr) continue;
    for (const Pooling::PoolData& data : warmer->CookObjects()) {
      if (data.Template == nullptr) continue;
      // Entries from different scenes and warmers gather under one asset path, which is how
      // duplicates across scenes come to light.
      entries_[data.Template->AssetPath()].push_back(
          {path, ObjectPath(*object), data.NumberOfObjects});
    }
  }
}

void PoolContentChecks::Report(engine::assets::LoadReport& report) const {
  for (const auto& [asset, file] : pooledTemplates_) {
    const auto found = entries_.find(asset);
    engine::assets::Diagnostic d;
    if (found == entries_.end()) {
      d.file = file;
      d.message = "this pooled template is not pre-warmed: its first use in a level builds a copy";
      d.hint = "add it to the main scene's PoolingPreWarmer with a positive NumberOfObjects";
      report.Add(std::move(d));
      continue;
    }
    // Not empty, because a key is created only together with its first entry, so front() is valid.
    const std::vector<Entry>& entries = found->second;
    d.component = "PoolingPreWarmer";
    d.field = "_cookObjects";
    d.file = entries.front().scene;
    d.objectPath = entries.front().object;
    if (entries.size() > 1) {
      d.message = Utility::TextFormat("\"{0}\" is pre-warmed {1} times", asset, entries.size());
      d.hint = "keep one entry";
      report.Add(d);
    }
    // Runs in addition to the duplicate test: entries with counts 5 and 0 give one message for
    // being listed twice and one for the 0. The component and field set above carry over in d.
    for (const Entry& entry : entries) {
      if (entry.count > 0) continue;
      d.file = entry.scene;
      d.objectPath = entry.object;
      d.message = Utility::TextFormat("\"{0}\" is pre-warmed with {1} copies", asset, entry.count);
      d.hint = "give it a positive NumberOfObjects";
      report.Add(d);
    }
  }
}

}  // namespace spellpath_tool

#include "apps/tools/validate_command.h"

#include <ostream>

#include "apps/spellpath/game_types.h"
#include "apps/tools/chain_content_checks.h"
#include "apps/tools/hand_content_checks.h"
#include "apps/tools/lab_content_checks.h"
#include "apps/tools/level_geometry_checks.h"
#include "apps/tools/music_content_checks.h"
#include "apps/tools/pool_content_checks.h"
#include "apps/tools/render_content_checks.h"
#include "apps/tools/sample_types.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/blueprint.h"
#include "engine/assets/builder.h"
#include "engine/assets/template.h"
#include "engine/core/object_batch.h"
#include "engine/core/world.h"
#include "engine/render/gl/image_file.h"
#include "engine/render/material.h"
#include "engine/services/project_settings.h"
#include "game/enemies/content_rules.h"
#include "game/environment/content_rules.h"
#include "game/environment/obstacles/content_rules.h"
#include "game/hands/content_rules.h"
#include "game/hands/preview/content_rules.h"
#include "game/level/content_rules.h"
#include "game/progression/crafting/craft_content_rules.h"
#include "game/ui/content_rules.h"
#include "game/ui/craft_lab/content_rules.h"
#include "game/ui/lab/content_rules.h"
#include "game/ui/leaderboard/content_rules.h"
#include "game/ui/rate_us/content_rules.h"
#include "game/ui/screens/content_rules.h"
#include "game/ui/widgets/widget_content_rules.h"

namespace spellpath_tool {

namespace {

// The window's texture loader reads the picture when it is first drawn; a file it cannot read
// would only show as a missing image there.
void CheckPicture(const engine::assets::AssetDatabase& assets, const std::string& path,
                  const engine::render::Texture& texture, engine::assets::LoadReport& report) {
  if (engine::render::gl::ReadImageSize(assets.Root() / texture.Image())) return;
  engine::assets::Diagnostic d;
  d.file = assets.Display(path);
  d.field = "image";
  d.message = "the picture \"" + texture.Image() + "\" cannot be read";
  report.Add(std::move(d));
}

// The rules that span the fields of a built scene's or template's objects.
void CheckObjectRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                      ValidationResult& result) {
  Enemies::CheckContentRules(objects, file, result.report);
  UI::CheckContentRules(objects, file, result.report);
  UI::CheckWidgetContentRules(objects, file, result.report);
  Envirnoment::CheckContentRules(objects, file, result.report, result.warnings);
  Envirnoment::CheckObstacleRules(objects, file, result.report);
  UI::Screens::CheckContentRules(objects, file, result.report);
  UI::Lab::CheckContentRules(objects, file, result.report);
  UI::CraftLab::CheckContentRules(objects, file, result.report);
  UI::Leaderboard::CheckContentRules(objects, file, result.report);
  UI::RateUs::CheckContentRules(objects, file, result.report, result.warnings);
  Hands::Preview::CheckContentRules(objects, file, result.report);
  Hands::CheckContentRules(objects, file, result.report);
  CheckRenderObjects(file, objects, result.report);
}

}  // namespace

ValidationResult ValidateContent(const std::filesystem::path& root) {
  spellpath::RegisterGameTypes();
  samples::RegisterSampleTypes();
  ValidationResult result;
  const std::string folder =
      root.filename().empty() ? root.parent_path().filename().string() : root.filename().string();
  engine::assets::AssetDatabase assets(root, folder + "/");
  // Objects are built to check every value, but never woken: no game code runs.
  engine::World world;
  HandContentChecks hands(assets);
  ChainContentChecks chain;
  LabContentChecks labs(assets, "scenes/Main.json");
  PoolContentChecks pools;
  LevelGeometryChecks levels;
  MusicContentChecks music("Main");
  Levels::LevelContentRules levelRules(assets);
  for (const std::string& path : assets.ListFiles("", ".json")) {
    ++result.files;
    if (path.starts_with("scenes/")) {
      auto file = assets.ReadSource(path, result.report);
      if (file == nullptr) continue;
      // Built even when parsing found problems, to find those in field values too.
      engine::assets::Blueprint blueprint;
      engine::assets::ParseBlueprint(file, assets, blueprint, result.report);
      engine::Scene scratch(world, path);
      engine::ObjectBatch batch(scratch);
      engine::assets::BuildBlueprint(blueprint, batch, nullptr, assets, result.report);
      CheckObjectRules(batch.Objects(), assets.Display(path), result);
      hands.SeeObjects(path, batch.Objects());
      chain.SeeObjects(assets.Display(path), batch.Objects());
      labs.SeeObjects(path, batch.Objects());
      pools.SeeSceneObjects(assets.Display(path), batch.Objects());
      levels.SeeSceneObjects(assets.Display(path), batch.Objects());
      levelRules.SeeScene(path, batch.Objects());
      batch.Discard();
    } else if (const engine::assets::Asset* asset = assets.Load(path, result.report)) {
      hands.SeeAsset(path, *asset);
      labs.SeeAsset(path, *asset);
      if (const auto* recipes = dynamic_cast<const Crafting::HandsCraftConfig*>(asset))
        Crafting::CheckRecipes(*recipes, assets.Display(path), result.report, result.warnings);
      if (const auto* texture = dynamic_cast<const engine::render::Texture*>(asset))
        CheckPicture(assets, path, *texture, result.report);
      if (const auto* project = dynamic_cast<const engine::services::ProjectSettings*>(asset);
          project != nullptr && !project->Problem().empty()) {
        engine::assets::Diagnostic d;
        d.file = assets.Display(path);
        d.field = "applicationIdentifier";
        d.message = project->Problem();
        result.report.Add(std::move(d));
      }
      CheckRenderAsset(assets.Display(path), *asset, result.report);
      music.SeeAsset(assets.Display(path), *asset);
      levelRules.SeeAsset(path, *asset);
      if (const auto* made = dynamic_cast<const engine::assets::Template*>(asset)) {
        // Templates are built too, for the rules that span fields.
        engine::Scene scratch(world, path);
        engine::ObjectBatch batch(scratch);
        engine::assets::LoadReport ignored;  // its field problems were reported by the load
        engine::assets::BuildBlueprint(made->GetBlueprint(), batch, nullptr, assets, ignored);
        CheckObjectRules(batch.Objects(), assets.Display(path), result);
        chain.SeeObjects(assets.Display(path), batch.Objects());
        pools.SeeTemplate(assets.Display(path), *made, batch.Objects());
        batch.Discard();
      }
    }
  }
  hands.Report(result.report);
  chain.Report(result.report);
  labs.Report(result.report);
  pools.Report(result.report);
  levels.Report(world, result.report);
  music.Report(result.report);
  levelRules.Report(result.report);
  return result;
}

int RunValidateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() > 1) {
    err << "usage: spellpath-tool validate [DIR]\n";
    return 2;
  }
  const std::filesystem::path root = args.empty() ? engine::assets::AssetDatabase::Default().Root()
                                                  : std::filesystem::path(args[0]);
  std::error_code error;
  if (!std::filesystem::exists(root, error)) {
    err << "error: there is no folder " << root.string() << "; nothing was checked\n";
    return 2;
  }
  if (!std::filesystem::is_directory(root, error)) {
    err << "error: " << root.string() << " is not a folder; nothing was checked\n";
    return 2;
  }
  const ValidationResult result = ValidateContent(root);
  if (result.files == 0) {
    // Most likely a wrong path: an empty folder is no content to pass.
    err << "error: " << root.string() << " holds no content files (*.json); nothing was checked\n";
    return 2;
  }
  for (const auto& diagnostic : result.report.Diagnostics())
    out << diagnostic.ToString() << '\n';
  for (const auto& diagnostic : result.warnings.Diagnostics())
    out << "warning: " << diagnostic.ToString() << '\n';
  const std::size_t problems = result.report.Diagnostics().size();
  const std::size_t warnings = result.warnings.Diagnostics().size();
  out << "validate: " << result.files << (result.files == 1 ? " file, " : " files, ") << problems
      << (problems == 1 ? " problem" : " problems");
  if (warnings > 0) out << ", " << warnings << (warnings == 1 ? " warning" : " warnings");
  out << '\n';
  return problems == 0 ? 0 : 1;
}

}  // namespace spellpath_tool

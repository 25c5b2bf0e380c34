// Opening the hand laboratory, and revising the craft laboratory, over screens of N hands: both
// should grow linearly with N (ownership and new-hand lookups are hash lookups) and allocate
// nothing once warm.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/alloc_counter.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/core/tweening/content_types.h"
#include "game/core/update/startup.h"
#include "game/hands/content_types.h"
#include "game/progression/crafting/content_types.h"
#include "game/progression/player_profile.h"
#include "game/ui/content_types.h"
#include "game/ui/craft_lab/content_types.h"
#include "game/ui/craft_lab/craft_lab_ui.h"
#include "game/ui/lab/content_types.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHands = 125;
constexpr int kRecipes = 25;

std::string Id(int i) {
  return "H" + std::to_string(i);
}
std::string HandPath(int i) {
  return "config/hands/h" + std::to_string(i) + ".json";
}

// Content written for the run: kHands hand configurations, 25 recipes that all take H0, and the
// screens for `items` hands.
class Content {
 public:
  explicit Content(int items)
      : root_(fs::temp_directory_path() /
              ("labs_bench_" + std::to_string(::getpid()) + "_" + std::to_string(items))) {
    fs::create_directories(root_ / "config/hands");
    fs::create_directories(root_ / "templates");
    for (int i = 0; i < kHands; ++i) {
      std::ofstream(root_ / HandPath(i))
          << R"({"type": "BeamHandConfig", "fields": {"_id": ")" << Id(i) << "\"}}";
    }
    std::string recipes;
    for (int k = 1; k <= kRecipes; ++k) {
      recipes += std::string(k > 1 ? "," : "") + R"({"FirstHand": ")" + HandPath(0) +
                 R"(", "SecondHand": ")" + HandPath(k) + R"(", "ResultHand": ")" +
                 HandPath(kHands - k) + "\"}";
    }
    std::ofstream(root_ / "config/recipes.json")
        << R"({"type": "HandsCraftConfig", "fields": {"_recipes": [)" << recipes << "]}}";
    std::ofstream(root_ / "templates/lab.json") << Lab(items);
    std::ofstream(root_ / "templates/craft.json") << Craft(items);
  }
  ~Content() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  const fs::path& Root() const { return root_; }

 private:
  static std::string Item(int i, int id) {
    const std::string n = std::to_string(id);
    return R"({"id": )" + n + R"(, "name": ")" + Id(i) +
           R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
             {"type": "HandItem", "fields": {"_handConfig": ")" +
           HandPath(i) + R"(", "_button": )" + n + R"(, "_selectedState": )" +
           std::to_string(id + 1) + R"(, "_unlockedState": )" + std::to_string(id + 2) +
           R"(, "_lockedState": )" + std::to_string(id + 3) + R"(, "_indicator": )" +
           std::to_string(id + 4) + R"(, "_rectTransform": )" + n + R"(}}],
             "children": [{"id": )" +
           std::to_string(id + 1) + R"(, "name": "S"}, {"id": )" + std::to_string(id + 2) +
           R"(, "name": "U"}, {"id": )" + std::to_string(id + 3) + R"(, "name": "L"}, {"id": )" +
           std::to_string(id + 4) + R"(, "name": "N"}]})";
  }
  static std::string Menu(const char* side, int items, int base) {
    std::string list, ids;
    for (int i = 0; i < items; ++i) {
      list += std::string(i ? "," : "") + Item(i, base + 10 + 5 * i);
      ids += std::string(i ? "," : "") + std::to_string(base + 10 + 5 * i);
    }
    const std::string b = std::to_string(base);
    return R"({"id": )" + b + R"(, "name": ")" + side +
           R"(", "components": [{"type": "RectTransform"}, {"type": "HandMenu", "fields": {"_type": ")" +
           side + R"(", "_tabs": [)" + std::to_string(base + 1) + R"(]}}], "children": [
           {"id": )" +
           std::to_string(base + 1) +
           R"(, "name": "Tab", "components": [{"type": "RectTransform"}, {"type": "HandTab",
             "fields": {"_scrollContent": )" +
           std::to_string(base + 2) + R"(, "_items": [)" + ids + R"(]}}], "children": [
             {"id": )" +
           std::to_string(base + 2) +
           R"(, "name": "Content", "components": [{"type": "RectTransform"}], "children": [)" +
           list + "]}]}]}";
  }
  static std::string Stand(int id, int items) {
    std::string models, ids;
    for (int i = 0; i < items; ++i) {
      const int m = id + 2 + i;
      models +=
          R"(,{"id": )" + std::to_string(m) + R"(, "name": ")" + Id(i) +
          R"(", "active": false, "components": [{"type": "PreviewHand", "fields": {"_config": ")" +
          HandPath(i) + "\"}}]}";
      ids += std::string(i ? "," : "") + std::to_string(m);
    }
    return R"({"id": )" + std::to_string(id) +
           R"(, "name": "Stand", "components": [{"type": "PreviewHandChooser", "fields": {"_emptyHand": )" +
           std::to_string(id + 1) + R"(, "_hands": [)" + ids + R"(]}}], "children": [{"id": )" +
           std::to_string(id + 1) + R"(, "name": "Empty"})" + models + "]}";
  }
  static std::string Lab(int items) {
    return R"({"root": {"name": "Lab", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "LabUI", "fields": {"_root": 1, "_leftHandPreview": 100000, "_rightHandPreview": 200000,
       "_leftMenu": 10000, "_rightMenu": 20000}}],
      "children": [{"id": 1, "name": "Panel", "components": [{"type": "RectTransform"}], "children": [)" +
           Menu("Left", items, 10000) + "," + Menu("Right", items, 20000) + "]}," +
           Stand(100000, items) + "," + Stand(200000, items) + "]}}";
  }
  static std::string Craft(int items) {
    std::string list, ids;
    for (int i = 0; i < items + 2; ++i) {
      const int id = 10 + 3 * i;
      const bool slot = i >= items;
      list +=
          std::string(i ? "," : "") + R"({"id": )" + std::to_string(id) +
          R"(, "name": "I", "components": [{"type": "RectTransform"}, {"type": "Image"},
                {"type": "CraftLabUIItem", "fields": {)" +
          (slot ? "" : R"("_handConfig": ")" + HandPath(i) + "\", ") + R"("_visual": )" +
          std::to_string(id + 1) + R"(, "_icon": )" + std::to_string(id + 2) +
          R"(, "_rectTransform": )" + std::to_string(id) + R"(}}], "children": [{"id": )" +
          std::to_string(id + 1) + R"(, "name": "V", "children": [{"id": )" +
          std::to_string(id + 2) +
          R"(, "name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";
      if (!slot) ids += std::string(i ? "," : "") + std::to_string(id);
    }
    const std::string slots =
        std::to_string(10 + 3 * items) + "," + std::to_string(10 + 3 * (items + 1));
    return R"({"root": {"name": "Craft", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "CraftLabUI", "fields": {"_root": 1, "_craftConfig": "config/recipes.json", "_items": [)" +
           ids + R"(], "_cloneItems": [)" + slots + R"(]}}],
      "children": [{"id": 1, "name": "Panel", "components": [{"type": "RectTransform"}], "children": [)" +
           list + "]}]}}";
  }

  fs::path root_;
};

// A world for a player who owns every hand, with half of them new.
struct Stage {
  explicit Stage(int items) : content(items) {
    Hands::RegisterContentTypes();
    Tweening::RegisterContentTypes();
    Crafting::RegisterContentTypes();
    UI::RegisterContentTypes();
    UI::Lab::RegisterContentTypes();
    UI::CraftLab::RegisterContentTypes();
    UpdateSys::StartUpdatePasses();
    // The profile in memory only: the bench never loads or saves it.
    using Profile::PlayerProfile;
    for (int i = 0; i < kHands; ++i) {
      PlayerProfile::UnlockedHandIds().Add(Id(i));
      if (i % 2 == 1) PlayerProfile::NewHandsIds().Add(Id(i));
    }
    PlayerProfile::SetSelectedLeftHandId(Id(0));
    PlayerProfile::SetSelectedRightHandId(Id(2));
  }
  engine::GameObject& Spawn(const char* path) {
    engine::assets::LoadReport report;
    const auto* source = assets.Load<engine::assets::Template>(path, report);
    if (source == nullptr) throw std::runtime_error(report.ToString());
    return *engine::assets::Instantiate(*source);
  }

  Content content;
  engine::assets::AssetDatabase assets{content.Root(), "bench/"};
  engine::World world;
};

void BM_LabOpen(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  stage.Spawn("templates/lab.json");
  // Warm: every menu, tab and tween slot has been through an opening, and the stands' slides
  // have run to their end once.
  for (int i = 0; i < 3; ++i) {
    Data::Hub::ToggleLab.OnNext(true);
    Data::Hub::ToggleLab.OnNext(false);
    for (int frame = 0; frame < 30; ++frame)
      stage.world.Step(1.0f / 60.0f);
  }
  const bench::AllocationProbe probe;
  for (auto _ : state) {
    Data::Hub::ToggleLab.OnNext(true);
    Data::Hub::ToggleLab.OnNext(false);
  }
  probe.Report(state);
}
BENCHMARK(BM_LabOpen)->Arg(5)->Arg(50);

void BM_CraftRevise(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  auto* screen = stage.Spawn("templates/craft.json").GetComponent<UI::CraftLabUI>();
  Data::Hub::ToggleCraftLab.OnNext(true);
  UI::CraftLabUIItem* first = screen->Items().front().Get();
  first->Click.OnNext(first);
  for (int i = 0; i < 30; ++i)
    stage.world.Step(1.0f / 60.0f);
  if (screen->Combination().size() != 1) {
    state.SkipWithError("the first hand did not land in its slot");
    return;
  }
  screen->ReviseState();
  const bench::AllocationProbe probe;
  for (auto _ : state)
    screen->ReviseState();
  probe.Report(state);
}
BENCHMARK(BM_CraftRevise)->Arg(10)->Arg(100);

}  // namespace

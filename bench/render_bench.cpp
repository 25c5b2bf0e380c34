// One frame of the picture of a level's busiest stop: twelve enemies of every kind (each
// burning and frosted, so their element particles fly), four beams with their sparks, fires and
// smoke, the level's dressing and the HUD, drawn at the game's 540 x 960 with OpenGL. Run it
// under Xvfb with Mesa's software renderer, as CI draws: xvfb-run -a build/bench/bench/render_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "apps/spellpath/game_hooks.h"
#include "bench/alloc_counter.h"
#include "engine/app/app.h"
#include "engine/app/sdl/window_backend.h"
#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/data_folder.h"
#include "tests/apps/showcase_content.h"

namespace {

namespace fs = std::filesystem;
using engine::app::sdl::WindowBackend;

// Every enemy shows the looks of two elements at once.
void SetEnemiesAlight(engine::World& world) {
  for (const auto& scene : world.Scenes()) {
    for (engine::GameObject* root : scene->RootObjects()) {
      for (const char* look : {"FireFX", "FrostFX"}) {
        for (engine::Transform* child : root->GetTransform().Children()) {
          if (child->GetGameObject().Name() == look) child->GetGameObject().SetActive(true);
        }
      }
    }
  }
}

// The stop, booted and two seconds in, in a window; null (with the reason) without OpenGL.
struct Stop {
  std::unique_ptr<WindowBackend> backend;
  std::unique_ptr<engine::app::App> app;
};

Stop& BusiestStop(std::string& error) {
  static Stop stop;
  if (stop.app != nullptr || !error.empty()) return stop;
  const fs::path temp = fs::temp_directory_path() / "spellpath_render_bench";
  const fs::path content = testing_support::MakeShowcaseContent(temp / "content", BENCH_ASSETS,
                                                                fs::path(BENCH_SHOWCASE));
  // The content folder is read once, at the first load; this program loads nothing before.
  setenv("SPELLPATH_ASSETS", content.c_str(), 1);
  engine::services::DataFolder::Override(temp / "data");

  engine::app::sdl::WindowSettings window;
  window.vsync = false;
  window.acceptInvisible = true;  // the pictures are drawn, never shown
  auto opened = WindowBackend::Open(window);
  if (!opened) {
    error = opened.Error();
    return stop;
  }
  stop.backend = std::move(opened).Value();
  engine::app::StartupHooks hooks = spellpath::GameStartupHooks();
  WindowBackend::AddStartupHooks(hooks);
  engine::app::AppSettings settings;
  settings.mainScene = "Main";
  settings.seed = 1;
  stop.app = std::make_unique<engine::app::App>(settings, std::move(hooks));
  stop.app->Boot();
  engine::World& world = stop.app->GetWorld();
  SetEnemiesAlight(world);
  // Two seconds in, every emitter is full.
  for (int i = 0; i < 120; ++i) {
    stop.backend->SyncScreen(world);
    stop.app->Frame(WindowBackend::kFixedStep);
  }
  return stop;
}

void BM_RenderFrame(benchmark::State& state) {
  std::string error;
  Stop& stop = BusiestStop(error);
  if (stop.app == nullptr) {
    state.SkipWithError(("no OpenGL context: " + error).c_str());
    return;
  }
  engine::app::App& app = *stop.app;
  WindowBackend* backend = stop.backend.get();
  engine::World& world = app.GetWorld();
  // 1: shadows, bloom and outlines on, as the game draws; 0: all three off.
  const bool all = state.range(0) != 0;
  backend->SetRenderFeatures({.shadows = all, .bloom = all, .outlines = all});
  engine::app::FrameFigures figures;
  const bench::AllocationProbe probe;
  for (auto _ : state) {
    state.PauseTiming();
    app.Frame(WindowBackend::kFixedStep);
    state.ResumeTiming();
    figures = backend->Draw(world);
    backend->Finish();
  }
  probe.Report(state);
  backend->SetRenderFeatures({});
  const auto& list = backend->LastDrawList();
  state.counters["draw_calls"] = figures.drawCalls;
  state.counters["triangles"] = figures.triangles;
  state.counters["meshes"] = static_cast<double>(list.opaque.size() + list.transparent.size());
  state.counters["effect_triangles"] = static_cast<double>(list.effectVertices.size() / 3);
  state.counters["casters"] = static_cast<double>(list.casters.size());
}
BENCHMARK(BM_RenderFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Its half on the game's thread alone: what the frame's scenes and interface make for OpenGL.
void BM_CollectFrame(benchmark::State& state) {
  std::string error;
  Stop& stop = BusiestStop(error);
  if (stop.app == nullptr) {
    state.SkipWithError(("no OpenGL context: " + error).c_str());
    return;
  }
  engine::World& world = stop.app->GetWorld();
  engine::render::gl::SceneCollector scene(engine::assets::AssetDatabase::Default());
  engine::ui::text::FontLibrary fonts(engine::assets::AssetDatabase::Default().Root());
  engine::ui::gl::UiCollector ui(fonts, [](const engine::render::Texture*) {
    return engine::render::gl::ImageSize{48, 48};
  });
  engine::render::gl::DrawList draws;
  engine::ui::gl::UiDrawList triangles;
  const bench::AllocationProbe probe;
  for (auto _ : state) {
    scene.Collect(world, draws);
    ui.Collect(world, triangles);
    benchmark::DoNotOptimize(draws.opaque.data());
  }
  probe.Report(state);
}
BENCHMARK(BM_CollectFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// One whole frame of the game at a busy stop: the real main scene and first level, thirty grunts
// charging the player, and the player holding the ice beam on the front of the crowd. Without
// the interface (its canvas switched off), and with the whole canvas live the way a level shows
// it: the game screen, its coin counter counting, its progress bar filling, a popup rising.
#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "bench/alloc_counter.h"
#include "bench/busy_stop.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/tweening/progress_bar_ui.h"
#include "game/progression/player_profile.h"
#include "game/ui/widgets/popup.h"
#include "game/ui/widgets/soft_currency_panel.h"

namespace {

// The canvas's moving parts, kept moving for the whole run.
class LiveHud {
 public:
  explicit LiveHud(engine::World& world) {
    engine::Scene& scene = world.MainScene();
    coins_ = Find<UI::SoftCurrencyPanel>(scene, "Screens/Game screen/Panel/Coins");
    progress_ = Find<Tweening::ProgressBarUI>(scene, "Screens/Game screen/Panel/Progress/Fill");
    popup_ = Find<UI::Popup>(scene, "Screens/Popup");
    coins_->_allocateDuration = 0.5f;
    progress_->_fillSpeed = 0.4f;
    popup_->Show("+50");
  }

  void Move() {
    if (!coins_->IsAnimating()) coins_->AnimateValuesToProfile(20);
    if (progress_->_progressBar->FillAmount() == progress_->FillToValue()) {
      progress_->ProgressChanged(progress_->FillToValue() < 0.5f ? 1.0f : 0.0f, false);
    }
    if (!popup_->IsShowing()) popup_->Show();
  }

 private:
  template <class T>
  static T* Find(engine::Scene& scene, const char* path) {
    engine::GameObject* object = scene.Find(path);
    T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (found == nullptr)
      throw std::runtime_error(std::string("no ") + path + " in the main scene");
    return found;
  }

  UI::SoftCurrencyPanel* coins_ = nullptr;
  Tweening::ProgressBarUI* progress_ = nullptr;
  UI::Popup* popup_ = nullptr;
};

void RunBusyStop(benchmark::State& state, bool hud) {
  bench::BusyStop stop(static_cast<int>(state.range(0)), "templates/enemies/grunt.json");
  engine::World& world = stop.App().GetWorld();
  std::optional<LiveHud> live;
  if (hud) {
    live.emplace(world);
    Profile::PlayerProfile::SetSoftCurrency(123456);
  } else if (engine::GameObject* canvas = world.MainScene().Find("Screens")) {
    canvas->SetActive(false);
  }
  // Warm: paths found, pools and buffers grown, every number the counter shows cached.
  for (int i = 0; i < 60; ++i) {
    if (live) live->Move();
    stop.Step();
  }

  bench::AllocationProbe probe;
  for (auto _ : state) {
    if (live) live->Move();
    stop.Step();
  }
  probe.Report(state);
  state.counters["alive_at_end"] = stop.Alive();
}
void BM_GameStep(benchmark::State& state) {
  RunBusyStop(state, false);
}
void BM_GameStepHud(benchmark::State& state) {
  RunBusyStop(state, true);
}
BENCHMARK(BM_GameStep)->Arg(30)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameStepHud)->Arg(30)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace

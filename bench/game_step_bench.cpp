// One whole frame of the game at a busy stop: the real main scene and first level, thirty grunts
// charging the player, and the player holding the ice beam on the front of the crowd. Without
// the interface (its canvas switched off), and with the whole canvas live the way a level shows
// it: the game screen, its coin counter counting, its progress bar filling, a popup rising.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/spellpath/game_hooks.h"
#include "bench/alloc_counter.h"
#include "engine/app/app.h"
#include "engine/app/headless_backend.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/services/data_folder.h"
#include "game/core/tweening/progress_bar_ui.h"
#include "game/enemies/enemy/enemy.h"
#include "game/level/player/player_controller.h"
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
  const auto folder = std::filesystem::temp_directory_path() / "spellpath_game_step_bench";
  std::filesystem::remove_all(folder);
  engine::services::DataFolder::Override(folder);

  engine::app::AppSettings settings;
  settings.seed = 7;
  settings.mainScene = "Main";
  engine::app::App app(settings, spellpath::GameStartupHooks());
  if (!app.Boot()) throw std::runtime_error("the main scene did not load");
  // One physics step in every frame.
  const engine::app::HeadlessBackend backend(engine::Time::FixedDelta());
  backend.Run(app, 20);  // the first level loads and the splash blocker lets touches through
  auto& input = engine::input::InputSystem::For(app.GetWorld());
  // A tap on the lobby plays the level.
  input.PressFinger(0, input.ScreenSize() * 0.5f);
  backend.Run(app, 2);
  input.LiftFinger(0);
  backend.Run(app, 2);
  Profile::PlayerProfile::SetSelectedRightHandId("IceHand");

  auto* player = app.GetWorld().FindFirstActive<Player::PlayerController>();
  if (player == nullptr) throw std::runtime_error("no player in the main scene");
  const engine::Vector3 at = player->Position();
  engine::assets::LoadReport report;
  const auto* grunt = engine::assets::AssetDatabase::Default().Load<engine::assets::Template>(
      "templates/enemies/grunt.json", report);
  if (grunt == nullptr) throw std::runtime_error(report.ToString());
  // Five rows of six in front of the player, the front row walking into the beam's reach, and
  // all of them far enough back that none reaches the player during the run (an attack would
  // fail the level, and a failed level's save and screen are not a busy stop's frame).
  std::vector<Enemies::Enemy*> enemies;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    const engine::Vector3 offset(static_cast<float>(i % 6) * 1.2f - 3.0f, 0.0f,
                                 30.0f + static_cast<float>(i / 6) * 5.0f);
    enemies.push_back(
        engine::assets::Instantiate(*grunt, nullptr, at + offset, engine::Euler({0, 180, 0}))
            ->GetComponent<Enemies::Enemy>());
  }
  backend.Run(app, 1);
  for (Enemies::Enemy* enemy : enemies)
    enemy->Chase(at);
  // The finger on the middle of the screen: the beam fires straight ahead.
  input.PressFinger(0, input.ScreenSize() * 0.5f);
  std::optional<LiveHud> live;
  if (hud) {
    live.emplace(app.GetWorld());
    Profile::PlayerProfile::SetSoftCurrency(123456);
  } else if (engine::GameObject* canvas = app.GetWorld().MainScene().Find("Screens")) {
    canvas->SetActive(false);
  }
  // Warm: paths found, pools and buffers grown, every number the counter shows cached.
  for (int i = 0; i < 60; ++i) {
    if (live) live->Move();
    backend.Run(app, 1);
  }

  bench::AllocationProbe probe;
  for (auto _ : state) {
    if (live) live->Move();
    backend.Run(app, 1);
  }
  probe.Report(state);

  int alive = 0;
  for (const Enemies::Enemy* enemy : enemies)
    alive += enemy->IsAlive() ? 1 : 0;
  state.counters["alive_at_end"] = alive;
  input.LiftFinger(0);
  engine::services::DataFolder::ClearOverride();
  std::filesystem::remove_all(folder);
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

#include "bench/busy_stop.h"

#include <stdexcept>

#include "apps/spellpath/game_hooks.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/services/data_folder.h"
#include "game/enemies/enemy/enemy.h"
#include "game/level/player/player_controller.h"
#include "game/progression/player_profile.h"

namespace bench {

namespace {
engine::app::AppSettings Settings() {
  engine::app::AppSettings settings;
  settings.seed = 7;
  settings.mainScene = "Main";
  return settings;
}
}  // namespace

BusyStop::BusyStop(int count, const std::string& enemyTemplate)
    : folder_(std::filesystem::temp_directory_path() / "spellpath_busy_stop_bench"),
      backend_(engine::Time::FixedDelta()) {
  std::filesystem::remove_all(folder_);
  engine::services::DataFolder::Override(folder_);
  app_ = std::make_unique<engine::app::App>(Settings(), spellpath::GameStartupHooks());
  if (!app_->Boot()) throw std::runtime_error("the main scene did not load");
  Step(20);  // the first level loads and the splash blocker lets touches through
  auto& input = engine::input::InputSystem::For(app_->GetWorld());
  // A tap on the lobby plays the level.
  input.PressFinger(0, input.ScreenSize() * 0.5f);
  Step(2);
  input.LiftFinger(0);
  Step(2);
  Profile::PlayerProfile::SetSelectedRightHandId("IceHand");

  auto* player = app_->GetWorld().FindFirstActive<Player::PlayerController>();
  if (player == nullptr) throw std::runtime_error("no player in the main scene");
  at_ = player->Position();
  engine::assets::LoadReport report;
  const auto* made = engine::assets::AssetDatabase::Default().Load<engine::assets::Template>(
      enemyTemplate, report);
  if (made == nullptr) throw std::runtime_error(report.ToString());
  // Five rows of six in front of the player, the front row walking into the beam's reach, and
  // all of them far enough back that none reaches the player during the run (an attack would
  // fail the level, and a failed level's save and screen are not a busy stop's frame).
  for (int i = 0; i < count; ++i) {
    const engine::Vector3 offset(static_cast<float>(i % 6) * 1.2f - 3.0f, 0.0f,
                                 30.0f + static_cast<float>(i / 6) * 5.0f);
    enemies_.push_back(
        engine::assets::Instantiate(*made, nullptr, at_ + offset, engine::Euler({0, 180, 0}))
            ->GetComponent<Enemies::Enemy>());
  }
  Step(1);
  for (Enemies::Enemy* enemy : enemies_)
    enemy->Chase(at_);
  input.PressFinger(0, input.ScreenSize() * 0.5f);
}

BusyStop::~BusyStop() {
  engine::input::InputSystem::For(app_->GetWorld()).LiftFinger(0);
  app_.reset();
  engine::services::DataFolder::ClearOverride();
  std::filesystem::remove_all(folder_);
}

int BusyStop::Alive() const {
  int alive = 0;
  for (const Enemies::Enemy* enemy : enemies_)
    alive += enemy->IsAlive() ? 1 : 0;
  return alive;
}

}  // namespace bench

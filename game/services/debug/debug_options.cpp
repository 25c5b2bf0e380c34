#include "game/services/debug/debug_options.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/special/bunny_hand.h"
#include "game/level/data/location_config.h"
#include "game/level/data/location_order_config.h"
#include "game/level/flow/control_point.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/level_progress_handler.h"
#include "game/level/player/player_controller.h"
#include "game/progression/player_profile.h"

namespace Services {

namespace {

DebugOptions* g_current = nullptr;

constexpr const char* kCurrency = "Currency";
constexpr const char* kLevels = "Levels";
constexpr const char* kGameplay = "Gameplay";
constexpr std::int64_t kThousand = 1000;

// Every hand a player can unlock, in the order the option unlocks them.
constexpr std::array<const char*, 18> kAllHands = {
    "LightHand", "WaterHand",       "FireHand",       "KnifeHand",       "EarthHand",
    "AirHand",   "LightEnergyHand", "DarkEnergyHand", "MetalLiquidHand", "GreenBeamHand",
    "GlassHand", "BlackHoleHand",   "WhirlpoolHand",  "MeteorHand",      "FlamerHand",
    "PumpHand",  "IceHand",         "MeltHand"};

using engine::services::kDebugCheat;
using engine::services::kDebugDevelopmentOnly;

template <class T>
T* FindIn(const engine::Scene& scene) {
  for (engine::GameObject* root : scene.RootObjects()) {
    if (!root->ActiveInHierarchy()) continue;
    if (T* found = root->GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

// The level just generated: the newest scene's manager, never one still unloading behind it.
Levels::LevelManager* NewestLevelManager(const engine::World& world) {
  const auto& scenes = world.Scenes();
  for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
    if (auto* manager = FindIn<Levels::LevelManager>(**it)) return manager;
  }
  return nullptr;
}

const Data::Levels::LocationOrderConfig* LocationOrderOf(engine::World& world) {
  const auto* handler = FindIn<Levels::LevelProgressHandler>(world.MainScene());
  return handler != nullptr ? handler->LocationOrder() : nullptr;
}

}  // namespace

DebugOptions::DebugOptions(engine::services::DebugOptionRegistry& registry, engine::World& world)
    : registry_(&registry), world_(&world) {
  Register();
  g_current = this;
}

DebugOptions::~DebugOptions() {
  if (g_current == this) g_current = nullptr;
}

DebugOptions* DebugOptions::Current() noexcept {
  return g_current;
}

void DebugOptions::Register() {
  auto& r = *registry_;
  const std::uint8_t cheat = kDebugDevelopmentOnly | kDebugCheat;
  const std::uint8_t dev = kDebugDevelopmentOnly;
  r.AddButton(
      kCurrency, "AddThousandSoftCurrency", [this] { AddThousandSoftCurrency(); }, cheat);
  r.AddButton(
      kCurrency, "RemoveThousandSoftCurrency", [this] { RemoveThousandSoftCurrency(); }, cheat);
  const Data::Levels::LocationOrderConfig* order = LocationOrderOf(*world_);
  const auto locations =
      static_cast<std::uint32_t>(std::max(order != nullptr ? order->LocationsCount() : 1, 1));
  r.AddUnsigned(kLevels, kSpecifiedLocation, 1, 1, locations, dev);
  r.AddUnsigned(kLevels, kSpecifiedLevel, 1, 1, 1, dev);
  r.AddButton(
      kLevels, "CompleteLevel", [this] { CompleteLevel(); }, cheat);
  r.AddButton(
      kLevels, "FailLevel", [this] { FailLevel(); }, cheat);
  r.AddButton(
      kLevels, "LoadSpecifiedLevel", [this] { LoadSpecifiedLevel(); }, cheat);
  r.AddButton(
      kLevels, "KillEnemies", [this] { KillEnemies(); }, cheat);
  r.AddButton(
      kLevels, "UnlcokAllHands", [this] { UnlcokAllHands(); }, cheat);
  r.AddButton(
      kGameplay, "EnableRandomHand", [this] { EnableRandomHand(); }, dev);
  r.AddButton(
      kGameplay, "DisableRandomHand", [this] { DisableRandomHand(); }, dev);
  r.AddButton(
      kGameplay, "EnableHitMuscle", [this] { EnableHitMuscle(); }, dev);
  r.AddButton(
      kGameplay, "DisableHitMuscle", [this] { DisableHitMuscle(); }, dev);
  r.AddButton(
      kGameplay, "EnableLaserDamage", [this] { EnableLaserDamage(); }, dev);
  r.AddButton(
      kGameplay, "DisableLaserDamage", [this] { DisableLaserDamage(); }, dev);
  FitLevelRange();
  locationChanged_ = r.PropertyChanged().Subscribe([this](const std::string& name) {
    if (name == kSpecifiedLocation) FitLevelRange();
  });
}

void DebugOptions::FitLevelRange() {
  const Data::Levels::LocationOrderConfig* order = LocationOrderOf(*world_);
  const Data::Levels::LocationConfig* location =
      order != nullptr ? order->GetLocation(static_cast<int>(SpecifiedLocation()) - 1) : nullptr;
  const int levels = location != nullptr ? location->LevelsCount() : 1;
  [[maybe_unused]] const auto fitted =
      registry_->SetRange(kSpecifiedLevel, 1.0, static_cast<double>(std::max(levels, 1)));
}

std::uint32_t DebugOptions::SpecifiedLocation() const {
  return std::max(registry_->GetUnsigned(kSpecifiedLocation), 1u);
}

std::uint32_t DebugOptions::SpecifiedLevel() const {
  return std::max(registry_->GetUnsigned(kSpecifiedLevel), 1u);
}

void DebugOptions::AddThousandSoftCurrency() {
  const std::int64_t coins = Profile::PlayerProfile::SoftCurrency();
  Profile::PlayerProfile::SetSoftCurrency(coins > std::numeric_limits<std::int64_t>::max() -
                                                      kThousand
                                              ? std::numeric_limits<std::int64_t>::max()
                                              : coins + kThousand);
  Data::Hub::ForceRefreshSoftCurrency.OnNext();
}

void DebugOptions::RemoveThousandSoftCurrency() {
  // The profile keeps the balance at 0 or above.
  Profile::PlayerProfile::SetSoftCurrency(Profile::PlayerProfile::SoftCurrency() - kThousand);
  Data::Hub::ForceRefreshSoftCurrency.OnNext();
}

void DebugOptions::CompleteLevel() {
  Data::Hub::LevelProgressChanged.OnNext(1.0f);
  Data::Hub::PlayerFinished.OnNext();
}

void DebugOptions::FailLevel() {
  Data::Hub::EnemyAttack.OnNext();
}

void DebugOptions::LoadSpecifiedLevel() {
  // Both numbers are 1 or more, so the stored indices never wrap below 0.
  Profile::PlayerProfile::SetActualLocationIndex(static_cast<std::int32_t>(SpecifiedLocation()) -
                                                 1);
  Profile::PlayerProfile::SetLocationLevelIndex(static_cast<std::int32_t>(SpecifiedLevel()) - 1);
  Data::Hub::RequestLobbyTransition.OnNext();
}

void DebugOptions::KillEnemies() {
  Levels::LevelManager* manager = NewestLevelManager(*world_);
  Levels::ControlPoint* stop = manager != nullptr ? manager->CurrentControlPoint() : nullptr;
  if (stop == nullptr) {
    engine::Log::Info(
        "DebugOptions:: KillEnemies: no level is at a stop (one may be loading); "
        "nothing is killed.");
    return;
  }
  // Copied: a death may change the stop's list.
  const std::vector<engine::Ref<Enemies::Enemy>> enemies = stop->AllEnemies();
  for (const auto& ref : enemies) {
    if (Enemies::Enemy* enemy = ref.Get()) enemy->TakeDamage(enemy->CurrentHealth());
  }
}

void DebugOptions::UnlockHand(const std::string& id) {
  if (Profile::PlayerProfile::UnlockedHandIds().Contains(id)) return;
  Profile::PlayerProfile::UnlockedHandIds().Add(id);
  Profile::PlayerProfile::NewHandsIds().Add(id);
  Data::Hub::HandUnlocked.OnNext(id);
}

void DebugOptions::UnlcokAllHands() {
  for (const char* id : kAllHands)
    UnlockHand(id);
}

void DebugOptions::ToggleRandom(bool on) {
  if (auto* player = world_->FindFirstActive<Player::PlayerController>()) {
    player->ToogleRandom(on);
  } else {
    engine::Log::Info("DebugOptions:: There is no player to switch random hands on or off.");
  }
}

void DebugOptions::EnableRandomHand() {
  ToggleRandom(true);
}
void DebugOptions::DisableRandomHand() {
  ToggleRandom(false);
}
void DebugOptions::EnableHitMuscle() {
  Enemies::EnemyBone::HitMuscleEnabled = true;
}
void DebugOptions::DisableHitMuscle() {
  Enemies::EnemyBone::HitMuscleEnabled = false;
}
void DebugOptions::EnableLaserDamage() {
  Hands::BunnyHand::LaserDamageActive = true;
}
void DebugOptions::DisableLaserDamage() {
  Hands::BunnyHand::LaserDamageActive = false;
}

}  // namespace Services

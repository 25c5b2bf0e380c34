#pragma once

#include <cstdint>
#include <string>

#include "engine/core/subscription.h"
#include "engine/services/debug_options.h"

namespace engine {
class World;
}

namespace Services {

// The game's options in the debug console of development builds, under "Currency", "Levels"
// and "Gameplay": buttons for the operations below and the two numbers `LoadSpecifiedLevel`
// reads. One shared instance, `Current`, made when the game starts; every option is flagged
// development-only, so release builds carry none of them.
class DebugOptions {
 public:
  static constexpr const char* kSpecifiedLocation = "SpecifiedLocation";
  static constexpr const char* kSpecifiedLevel = "SpecifiedLevel";

  // Registers the options in `registry` and makes this the shared instance; both must outlive
  // it. `world` is where the operations look for the level and its enemies.
  DebugOptions(engine::services::DebugOptionRegistry& registry, engine::World& world);
  DebugOptions(const DebugOptions&) = delete;
  DebugOptions& operator=(const DebugOptions&) = delete;
  ~DebugOptions();

  // The shared instance; null before the game made one.
  static DebugOptions* Current() noexcept;

  // 1-based, ranged to the locations of the game and the levels of the chosen location.
  std::uint32_t SpecifiedLocation() const;
  std::uint32_t SpecifiedLevel() const;

  void AddThousandSoftCurrency();
  void RemoveThousandSoftCurrency();
  void CompleteLevel();
  void FailLevel();
  void LoadSpecifiedLevel();
  void KillEnemies();
  void UnlcokAllHands();  // the design's spelling
  void EnableRandomHand();
  void DisableRandomHand();
  void EnableHitMuscle();
  void DisableHitMuscle();

  // Unlocks one hand as the operations do: an owned one is left alone; a new one is owned, new,
  // and announced with `HandUnlocked`.
  static void UnlockHand(const std::string& id);

 private:
  void Register();
  // The levels of the chosen location become the range of the level number.
  void FitLevelRange();
  void ToggleRandom(bool on);

  engine::services::DebugOptionRegistry* registry_;
  engine::World* world_;
  engine::Subscription locationChanged_;
};

}  // namespace Services

/*
 * Gathers what the hub signals tell about a level and turns it into one line when the level ends.
 * The generation signals supply scene name and number, LevelStarted resets the clock and the
 * kills, and both outcomes lead to End.
 */
#include "apps/spellpath/autoplay/level_report.h"

#include <cstdio>

#include "engine/core/time.h"
#include "game/core/hub/hub.h"
#include "game/level/data/level_data.h"
#include "game/progression/player_profile.h"

namespace Autoplay {

LevelReport::LevelReport(Sink sink) : sink_(std::move(sink)) {
  using Data::Hub;
  subscriptions_.Add(
      Hub::LevelGenerationStarted.Subscribe([this](const Data::Levels::LevelData* const& level) {
        sceneName_ = level != nullptr ? level->SceneName() : std::string();
        // Until LevelStarted fires, deaths are not counted and End gives a time of 0.00.
        started_ = false;
      }));
  subscriptions_.Add(
      Hub::LevelGenerationCompleted.Subscribe([this](const Data::Levels::LevelMetaData& meta) {
        shownNumber_ = meta.VisualLevelIndex + 1;
      }));
  subscriptions_.Add(Hub::LevelStarted.Subscribe([this] {
    started_ = true;
    startTime_ = engine::Time::GameTime();
    kills_ = 0;
  }));
  subscriptions_.Add(Hub::EnemyDied.Subscribe([this](Enemies::Enemy* const&) {
    if (started_) ++kills_;
  }));
  subscriptions_.Add(Hub::LevelComplete.Subscribe([this] { End("completed"); }));
  subscriptions_.Add(Hub::LevelFailed.Subscribe([this] { End("failed"); }));
}

void LevelReport::End(const char* outcome) {
  const float time = started_ ? engine::Time::GameTime() - startTime_ : 0.0f;
  // Deaths after the end no longer count towards the level.
  started_ = false;
  // Counted before the sink runs, so a sink that asks LevelsEnded() finds this level included.
  ++ended_;
  char numbers[96];
  std::snprintf(numbers, sizeof numbers, " time=%.2f kills=%d coins=%lld",
                static_cast<double>(time), kills_,
                static_cast<long long>(Profile::PlayerProfile::SoftCurrency()));
  sink_("level " + std::to_string(shownNumber_) + " " +
        (sceneName_.empty() ? std::string("(none)") : sceneName_) + " " + outcome + numbers);
}

}  // namespace Autoplay

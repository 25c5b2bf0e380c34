/*
 * Sets up a world with a scene manager for level tests and keeps a running log of what the hub
 * publishes. The constructor subscribes to the hub's events, and each handler appends a line of
 * text to one list, so the list shows the order across different events. Tests read it whole or
 * filter it with Heard.
 */
#include "tests/game/level/level_fixture.h"

#include "game/core/hub/hub.h"
#include "game/core/utility/to_text.h"
#include "game/level/content_types.h"
#include "game/level/data/level_data.h"
#include "game/level/flow/control_point.h"

namespace testing_support {

using Data::Hub;

LevelFixture::LevelFixture() {
  Levels::RegisterContentTypes();
  // The time scale is global, so a value left by an earlier test is put back to normal speed.
  UpdateSys::UpdateSystem::SetTimeScale(1.0f);
  UpdateSys::StartUpdatePasses();
  scenes = &world.AddSystem(std::make_unique<engine::assets::SceneManager>(world, assets));
  // Makes a handler that logs a fixed name. The inner lambda copies the pointer, which stays valid
  // because the names passed below are string literals. It also writes to this fixture's list, so
  // the subscriptions are kept in `listening`.
  auto note = [this](const char* name) { return [this, name] { hub.emplace_back(name); }; };
  listening.Add(Hub::Cleanup.Subscribe(note("Cleanup")));
  listening.Add(Hub::LoadLevel.Subscribe(note("LoadLevel")));
  listening.Add(Hub::LevelStarted.Subscribe(note("LevelStarted")));
  listening.Add(Hub::PlayerFinished.Subscribe(note("PlayerFinished")));
  listening.Add(Hub::LevelComplete.Subscribe(note("LevelComplete")));
  listening.Add(Hub::LevelFailed.Subscribe(note("LevelFailed")));
  listening.Add(Hub::PlayFinishAnimation.Subscribe(note("PlayFinishAnimation")));
  listening.Add(Hub::RequestLobbyTransition.Subscribe(note("RequestLobbyTransition")));
  listening.Add(Hub::EnemyAttack.Subscribe(note("EnemyAttack")));
  // The stop may be null, which is logged as "(none)"; otherwise the line ends with the stop's
  // object name.
  listening.Add(Hub::ControlPointChanged.Subscribe([this](Levels::ControlPoint* const& stop) {
    hub.push_back("ControlPointChanged " +
                  (stop != nullptr ? stop->GetGameObject().Name() : std::string("(none)")));
  }));
  // Unlike the stop above, the level is read without a null check, so this event must carry one.
  listening.Add(
      Hub::LevelGenerationStarted.Subscribe([this](const Data::Levels::LevelData* const& level) {
        hub.push_back("LevelGenerationStarted " + level->SceneName());
      }));
  listening.Add(
      Hub::LevelGenerationCompleted.Subscribe([this](const Data::Levels::LevelMetaData& meta) {
        hub.push_back("LevelGenerationCompleted " + meta.Name);
      }));
  listening.Add(Hub::LevelProgressChanged.Subscribe([this](const float& progress) {
    std::string text;
    Utility::AppendText(text, progress);
    hub.push_back("LevelProgressChanged " + text);
  }));
}

LevelFixture::~LevelFixture() = default;

engine::GameObject& LevelFixture::Spawn(const std::string& path) {
  engine::assets::LoadReport report;
  const auto* source = assets.Load<engine::assets::Template>(path, report);
  EXPECT_FALSE(report.HasErrors()) << report.ToString();
  // Thrown because the expectation above only records the failure, and there would be nothing to
  // instantiate.
  if (source == nullptr) throw std::runtime_error("no template " + path);
  return *engine::assets::Instantiate(*source);
}

// Counts duplicates too: a scene present twice gives 2, so a test can tell a reload from a
// leftover copy.
int LevelFixture::SceneCount(const std::string& name) const {
  int count = 0;
  for (const auto& scene : world.Scenes())
    count += scene->Name() == name ? 1 : 0;
  return count;
}

std::vector<std::string> LevelFixture::Heard(const std::string& prefix) const {
  std::vector<std::string> heard;
  // The prefix must match at position 0: "Level" finds "LevelStarted" but not "LoadLevel". An
  // empty prefix returns the whole log, and matches keep their order.
  for (const std::string& line : hub)
    if (line.rfind(prefix, 0) == 0) heard.push_back(line);
  return heard;
}

}  // namespace testing_support

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/core/tweening/content_types.h"
#include "game/core/update/startup.h"
#include "game/core/update/update_system.h"
#include "game/enemies/content_types.h"
#include "game/features/content_types.h"
#include "game/features/features_manager.h"
#include "game/hands/content_types.h"
#include "game/progression/player_profile.h"
#include "tests/game/progression/fresh_profile.h"

namespace testing_support {

// A running world for a new player, with the test data's pairs: (A, B) in 3 levels, (C, D) in
// 1, (E, F) in 7, and the default hands "Right" and "Left". Unlocked hands are noted in order.
class FeaturesFixture : public ::testing::Test {
 protected:
  FeaturesFixture() {
    Enemies::RegisterContentTypes();
    Hands::RegisterContentTypes();
    Tweening::RegisterContentTypes();
    Features::RegisterContentTypes();
    UpdateSys::UpdateSystem::SetTimeScale(1.0f);
    UpdateSys::StartUpdatePasses();
  }

  // Spawns a features manager, as the main scene does when it loads.
  Features::FeaturesManager& Manager() {
    return *Spawn("templates/features_manager.json").GetComponent<Features::FeaturesManager>();
  }
  engine::GameObject& Spawn(const char* path) {
    engine::assets::LoadReport report;
    const auto* source = assets.Load<engine::assets::Template>(path, report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    return *engine::assets::Instantiate(*source);
  }
  static void Own(std::initializer_list<const char*> ids) {
    for (const char* id : ids)
      Profile::PlayerProfile::UnlockedHandIds().Add(id);
  }
  static Data::Features::FeatureData Record() {
    return Profile::PlayerProfile::UnlockingFeatureData();
  }
  void Frames(int count, float delta = 1.0f / 64.0f) {
    for (int i = 0; i < count; ++i)
      world.Step(delta);
  }

  std::vector<std::string> unlocked;
  FreshProfile profile;
  engine::assets::AssetDatabase assets{FEATURES_CONTENT_DIR, "data/"};
  engine::World world;
  engine::Subscription listening =
      Data::Hub::HandUnlocked.Subscribe([this](const std::string& id) { unlocked.push_back(id); });
};

}  // namespace testing_support

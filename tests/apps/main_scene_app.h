#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "apps/spellpath/game_hooks.h"
#include "engine/app/app.h"
#include "engine/services/data_folder.h"

namespace testing_support {

// The game's app on its main scene, with a data folder of its own that goes with it; `Boot` is
// the test's to call.
class MainSceneApp : public ::testing::Test {
 protected:
  explicit MainSceneApp(const std::string& name) {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("spellpath_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    engine::services::DataFolder::Override(folder_);
    engine::app::AppSettings settings;
    settings.seed = 5;
    settings.mainScene = "Main";
    app_.emplace(settings, spellpath::GameStartupHooks());
  }
  ~MainSceneApp() override {
    app_.reset();
    engine::services::DataFolder::ClearOverride();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::optional<engine::app::App> app_;
};

}  // namespace testing_support

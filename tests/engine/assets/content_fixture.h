#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/asset_database.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/world.h"
#include "tests/engine/assets/sample_types.h"

namespace testing_support {

// A world with a scene manager over the sample content of these tests.
class ContentFixture : public ::testing::Test {
 protected:
  ContentFixture() {
    samples::RegisterSampleTypes();
    samples::g_journal.clear();
    scenes = &world.AddSystem(std::make_unique<engine::assets::SceneManager>(world, assets));
  }

  engine::assets::AssetDatabase assets{SAMPLE_CONTENT_DIR, "data/"};
  engine::World world;
  engine::assets::SceneManager* scenes = nullptr;
};

}  // namespace testing_support

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "apps/spellpath/game_types.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_world.h"
#include "game/core/update/startup.h"

namespace testing_support {

// A world of the game's real content: its types, its physics settings and update passes, and
// flat ground at height 0. Frames are 1/60 s.
class ContentWorld : public ::testing::Test {
 protected:
  ContentWorld() {
    spellpath::RegisterGameTypes();
    UpdateSys::StartUpdatePasses();
    engine::assets::LoadReport report;
    if (const auto* config =
            assets.Load<engine::physics::PhysicsConfig>("config/physics.json", report))
      config->ApplyTo(engine::physics::PhysicsWorld::For(world));
    engine::GameObject& ground = world.MainScene().CreateObject("Ground");
    ground.GetTransform().SetPosition(engine::Vector3(0, -0.5f, 0));
    ground.AddComponent<engine::physics::BoxCollider>().SetSize(engine::Vector3(50, 1, 50));
  }
  engine::GameObject& Instantiate(const std::string& path) {
    engine::assets::LoadReport report;
    const auto* found = assets.Load<engine::assets::Template>(path, report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    if (found == nullptr) throw std::runtime_error("no template " + path);
    return *engine::assets::Instantiate(*found);
  }
  // The object at `path` ("Model/Hips/Spine") under `from`.
  static engine::Transform& Child(engine::Transform& from, const std::string& path) {
    engine::Transform* at = &from;
    std::size_t begin = 0;
    while (at != nullptr && begin < path.size()) {
      const std::size_t end = std::min(path.find('/', begin), path.size());
      engine::Transform* next = nullptr;
      for (engine::Transform* child : at->Children())
        if (child->GetGameObject().Name() == path.substr(begin, end - begin)) next = child;
      at = next;
      begin = end + 1;
    }
    if (at == nullptr) throw std::runtime_error("no object " + path);
    return *at;
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
      world.Step(1.0f / 60.0f);
  }

  engine::World world{engine::WorldSettings{1.0f / 60.0f}};
  engine::assets::AssetDatabase assets{SPELLPATH_ASSETS_DIR};
};

}  // namespace testing_support

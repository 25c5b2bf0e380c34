/*
 * Walks a templated object along waypoints in a real world, and checks its position, its moving
 * state and its callback after a counted number of frames. The constructor starts the update
 * passes and spawns the walker, `Path` makes the waypoints, and `Frames` advances time. Expected
 * positions rest on 0.02 s frames and the 0.1 units the walker covers in each.
 */
#include "game/level/player/player_movement.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/update/startup.h"
#include "game/core/update/update_system.h"
#include "game/level/player/content_types.h"

namespace {

using engine::Vector3;

class PlayerMovementTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the world already exists when the passes start
  // and the walker is instantiated.
  PlayerMovementTest() {
    Player::RegisterContentTypes();
    UpdateSys::UpdateSystem::SetTimeScale(1.0f);
    UpdateSys::StartUpdatePasses();
    engine::assets::LoadReport report;
    const auto* source = assets.Load<engine::assets::Template>("templates/walker.json", report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    walker = engine::assets::Instantiate(*source)->GetComponent<Player::PlayerMovement>();
  }

  std::vector<engine::Ref<engine::Transform>> Path(std::initializer_list<Vector3> points) {
    std::vector<engine::Ref<engine::Transform>> path;
    for (const Vector3& p : points) {
      engine::GameObject& point = world.MainScene().CreateObject("Waypoint");
      point.GetTransform().SetPosition(p);
      // The path holds references only; the waypoint objects belong to the scene and last as long
      // as it does.
      path.emplace_back(point.GetTransform());
    }
    return path;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      world.Step(0.02f);
  }
  Vector3 At() const { return walker->GetTransform().Position(); }

  engine::assets::AssetDatabase assets{PLAYER_CONTENT_DIR, "data/"};
  engine::World world;
  Player::PlayerMovement* walker = nullptr;
};

TEST_F(PlayerMovementTest, ItWalksStraightFromWaypointToWaypointAndCallsBackOnceAtTheEnd) {
  int calls = 0;
  walker->Move(Path({{0, 0, 1}, {3, 0, 1}}), [&] { ++calls; });
  EXPECT_TRUE(walker->IsMoving());
  Frames(5);  // 0.1 units a frame
  EXPECT_LT(glm::length(At() - Vector3(0, 0, 0.5f)), 1e-4f);
  Frames(5);
  EXPECT_LT(glm::length(At() - Vector3(0, 0, 1)), 1e-4f) << "it does not cut the corner";
  // The second leg is 3 units, 30 frames at 0.1 each, so 40 frames leave ten to spare for the
  // arrival.
  Frames(40);
  EXPECT_LT(glm::length(At() - Vector3(3, 0, 1)), 1e-4f);
  EXPECT_FALSE(walker->IsMoving());
  EXPECT_EQ(calls, 1);
  // More frames after the arrival would show a callback that is repeated while the walker stands
  // at the end.
  Frames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(PlayerMovementTest, AnEmptyPathIsIgnoredAndDisablingStopsTheWalk) {
  walker->Move({}, nullptr);
  EXPECT_FALSE(walker->IsMoving());
  int calls = 0;
  // Ten units need 100 frames, so after ten the walker is about 1 unit along and far from
  // finishing.
  walker->Move(Path({{0, 0, 10}}), [&] { ++calls; });
  Frames(10);
  walker->SetEnabled(false);
  EXPECT_FALSE(walker->IsMoving());
  const Vector3 stopped = At();
  walker->SetEnabled(true);
  Frames(10);
  // Exact equality is fine here: a walker that is not moving must not touch its position, even
  // once it is enabled again.
  EXPECT_EQ(At(), stopped);
  EXPECT_EQ(calls, 0);
}

}  // namespace

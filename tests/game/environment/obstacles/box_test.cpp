#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/environment/obstacles/box.h"
#include "game/progression/player_profile.h"
#include "tests/game/environment/obstacles/obstacles_fixture.h"

namespace {

using Envirnoment::Box;

class Boxes : public testing_support::ObstaclesFixture {
 protected:
  std::vector<engine::GameObject*> Pieces(const Box& box) const {
    std::vector<engine::GameObject*> pieces;
    for (engine::Transform* child : box.GetTransform().Children())
      if (child->GetGameObject().Name().starts_with("Piece"))
        pieces.push_back(&child->GetGameObject());
    return pieces;
  }
};

TEST_F(Boxes, ABrokenBoxDropsItsCoinShowsItsPiecesAndShrinksThemAwayAfterItsDelay) {
  Box& box = Place<Box>("box", engine::Vector3(2, 0, 8));
  const auto coins = Profile::PlayerProfile::SoftCurrency();
  box.TakeDamage(9.0f);
  EXPECT_FALSE(box.IsBroken());
  box.TakeDamage(1.0f);
  ASSERT_TRUE(box.IsBroken());
  EXPECT_EQ(Profile::PlayerProfile::SoftCurrency(), coins + 1);
  EXPECT_EQ(InUse("templates/coins/coin.json"), 1);
  EXPECT_FALSE(box.GetGameObject().GetComponent<engine::physics::Collider>()->Enabled());
  const std::vector<engine::GameObject*> pieces = Pieces(box);
  ASSERT_EQ(pieces.size(), 4u);
  for (const engine::GameObject* piece : pieces)
    EXPECT_TRUE(piece->ActiveSelf());
  // Whole through the delay, then shrinking over the half second.
  Steps(static_cast<int>(0.8f / kStep));
  EXPECT_FLOAT_EQ(pieces[0]->GetTransform().LocalScale().x, 1.0f);
  Steps(static_cast<int>(0.25f / kStep) + 1);
  const float half = pieces[0]->GetTransform().LocalScale().x;
  EXPECT_GT(half, 0.3f);
  EXPECT_LT(half, 0.7f);
  Steps(static_cast<int>(0.3f / kStep));
  for (const engine::GameObject* piece : pieces)
    EXPECT_FALSE(piece->ActiveSelf());
  EXPECT_FALSE(box.IsFading());
  for (const engine::GameObject* piece : pieces)
    EXPECT_EQ(&piece->GetScene(), level) << "the pieces stay in the level";
}

TEST_F(Boxes, AZeroFadeHidesThePiecesRightAfterTheDelayWithOneWarning) {
  engine::ScopedLogCapture log;
  Box& first = PlaceTest<Box>("zero_fade_box", engine::Vector3(0, 0, 8));
  first.Kill();
  Steps(static_cast<int>(0.8f / kStep) + 2);
  EXPECT_FALSE(first.IsFading());
  EXPECT_FALSE(first.GetTransform().GetChild(0).GetGameObject().ActiveSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "_fadeoutDuration"), 1);
}

TEST_F(Boxes, ABoxDisabledWhileFadingLeavesTheFramePass) {
  Box& box = Place<Box>("box", engine::Vector3(0, 0, 8));
  box.Kill();
  box.GetGameObject().SetActive(false);
  EXPECT_FALSE(box.IsFading());
}

}  // namespace

#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "game/hands/control/aim.h"
#include "game/hands/control/hand.h"
#include "tests/game/hands/throwing/throwing_fixture.h"

namespace testing_support {

// The throwing hands' stop (floor, poolers, tracker, the game's content; frames of 1/50 s), with
// the main camera at the player's eyes looking along +Z and an aim point that tests move by hand.
// Aim hands are driven as their controller drives them: `TakeAim` once a physics step while the
// finger is held.
class SpecialFixture : public ThrowingFixture {
 protected:
  SpecialFixture();

  // An aim hand of assets/templates/hands/ under its controller's place, to the right below the
  // eyes, reset as its controller resets it (which puts the hand at that place).
  template <class H>
  H& AimHandOf(const std::string& name) {
    engine::GameObject& holder = world.MainScene().CreateObject("Right");
    holder.GetTransform().SetPosition(engine::Vector3(0.25f, 1.3f, 0.4f));
    engine::GameObject* root = engine::assets::Instantiate(
        GameTemplate("templates/hands/" + name + ".json"), &holder.GetTransform());
    H* hand = root->GetComponentInChildren<H>();
    EXPECT_NE(hand, nullptr) << name;
    Steps(2);  // started, and the fetch under way
    hand->ResetToInitialState();
    return *hand;
  }
  void AimAt(const engine::Vector3& point) { aim->PlaceTargetAt(point); }
  // Presses, holds for `steps` physics steps aiming at the aim point, and lifts.
  void Press(Hands::AimingHand& hand, int steps);
  void Hold(Hands::AimingHand& hand, int steps);

  // A real enemy of the game's content (assets/templates/enemies/), standing at `at`.
  Enemies::Enemy& GameEnemyAt(const std::string& name, const engine::Vector3& at);

  engine::assets::AssetDatabase special{SPECIAL_CONTENT_DIR, "data/"};
  engine::Transform* eyes = nullptr;
  Hands::Aim* aim = nullptr;
};

}  // namespace testing_support

/*
 * Fires each continuous hand among the game's own templates at one victim and checks that it
 * hurts, applies its condition and logs no trouble. The aim and the victim are made once and
 * shared by all hands, so the victim's counters are cleared before each one fires, and each hand
 * is destroyed before the next is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/hands/beam/continuous_hand.h"
#include "tests/game/hands/continuous/continuous_fixture.h"

namespace {

using engine::Vector3;
using testing_support::TestTarget;

// The game's own hand templates, as the player's right hand carries them.
class HandTemplates : public testing_support::ContinuousFixture {};

TEST_F(HandTemplates, EveryBeamAndAreaHandOfTheGameFiresAtWhatIsInFrontOfIt) {
  engine::assets::AssetDatabase& game = engine::assets::AssetDatabase::Default();
  const auto files = game.ListFiles("templates/hands/", ".json");
  int continuousHands = 0;
  engine::GameObject& aimObject = world.MainScene().CreateObject("Aim");
  aimObject.GetTransform().SetPosition(Vector3(0, 1.4f, 6));
  // Fills the fixture's aim directly, since no rig is loaded here. Hand, victim and aim stand in
  // line at z 0, 4 and 6, so the shot meets the victim on its way.
  aim = &aimObject.AddComponent<Hands::Aim>();
  engine::GameObject& victim = world.MainScene().CreateObject("Victim");
  victim.SetLayer(9);  // where enemies' bones are
  victim.GetTransform().SetPosition(Vector3(0, 1, 4));
  victim.AddComponent<engine::physics::BoxCollider>().SetSize(Vector3(1, 2, 1));
  auto& target = victim.AddComponent<TestTarget>();

  for (const std::string& file : files) {
    engine::ScopedLogCapture log;
    engine::assets::LoadReport report;
    const auto* source = game.Load<engine::assets::Template>(file, report);
    ASSERT_NE(source, nullptr) << report.ToString();
    engine::GameObject* hand = engine::assets::Instantiate(*source, nullptr, Vector3(0, 1.4f, 0),
                                                           engine::IdentityRotation);
    auto* weapon = hand->GetComponent<Hands::ContinuousHand>();
    if (weapon == nullptr) {  // a hand of another family
      engine::Destroy(*hand);
      continue;
    }
    ++continuousHands;
    ASSERT_NE(weapon->Config(), nullptr) << file;
    EXPECT_TRUE(weapon->TakesConfig(*weapon->Config())) << file;
    EXPECT_EQ(weapon->Id(), weapon->Config()->Id()) << file;
    Steps(1);

    weapon->ResetToInitialState();
    target.damage = 0;
    target.conditions = 0;
    Hold(*weapon, 10);
    EXPECT_GT(target.damage, 0.0f) << file;
    // One condition per physics step held: 10 steps must give exactly 10, neither skipped nor
    // doubled.
    EXPECT_EQ(target.conditions, 10) << file;
    weapon->EndAiming(*aim);
    // The capture is made anew for each file, so a warning is blamed on the right hand.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0)
        << file << ": " << (log.Entries().empty() ? "" : log.Entries().front().message);
    engine::Destroy(*hand);
    Steps(1);
  }
  // Without this, an empty folder or templates lacking the weapon component would let the loop
  // pass with nothing tested.
  EXPECT_GE(continuousHands, 15);
}

}  // namespace

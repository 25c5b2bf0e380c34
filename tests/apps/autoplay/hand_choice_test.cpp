/*
 * Runs Autoplay::ChooseHands on the hand configurations in the test content and on a fresh player
 * profile that owns only CardHand. The fixture listens to three hub signals and collects the lines
 * ChooseHands says, so a test can compare what was announced, what was fired and what the profile
 * holds afterwards. ChooseHands returns no value when it succeeds and an error text when it
 * refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/spellpath/autoplay/hand_choice.h"
#include "engine/assets/asset_database.h"
#include "game/core/hub/hub.h"
#include "game/hands/content_types.h"
#include "game/progression/player_profile.h"
#include "tests/game/progression/fresh_profile.h"

namespace {

using Data::Hub;
using Profile::PlayerProfile;

class HandChoiceTest : public ::testing::Test {
 protected:
  HandChoiceTest() {
    Hands::RegisterContentTypes();
    // What a new player owns once the game has started.
    PlayerProfile::UnlockedHandIds().Add("CardHand");
    PlayerProfile::SetSelectedRightHandId("CardHand");
    // Subscribed only after the profile is set up, so that signals fired by the setup itself do
    // not land in `events`.
    Record(Hub::HandUnlocked, "unlocked ");
    Record(Hub::RightHandChanged, "right ");
    Record(Hub::LeftHandChanged, "left ");
  }
  // `what` is captured by copy because the callback runs long after this call has returned.
  void Record(engine::rx::Subject<std::string>& signal, std::string what) {
    subscriptions.Add(
        signal.Subscribe([this, what](const std::string& id) { events.push_back(what + id); }));
  }
  std::optional<std::string> Choose(const std::string& right,
                                    const std::optional<std::string>& left) {
    return Autoplay::ChooseHands(right, left, Autoplay::KnownHandIds(assets),
                                 [this](std::string_view line) { said.emplace_back(line); });
  }

  testing_support::FreshProfile profile;
  engine::assets::AssetDatabase assets{AUTOPLAY_CONTENT_DIR, "data/"};
  engine::CompositeDisposable subscriptions;
  std::vector<std::string> events;
  std::vector<std::string> said;
};

TEST_F(HandChoiceTest, TheKnownHandsAreTheContentsHandConfigurations) {
  EXPECT_EQ(Autoplay::KnownHandIds(assets),
            (std::vector<std::string>{"CardHand", "DoveHand", "IceHand"}));
}

TEST_F(HandChoiceTest, ALockedHandIsUnlockedAndThenSelected) {
  // Both hands start locked, so each is unlocked before it is selected, and the right hand is
  // finished before the left one begins.
  EXPECT_EQ(Choose("IceHand", "DoveHand"), std::nullopt);
  EXPECT_EQ(said, (std::vector<std::string>{
                      "hand IceHand unlocked", "hand IceHand selected as the right hand",
                      "hand DoveHand unlocked", "hand DoveHand selected as the left hand"}));
  EXPECT_EQ(events, (std::vector<std::string>{"unlocked IceHand", "right IceHand",
                                              "unlocked DoveHand", "left DoveHand"}));
  EXPECT_EQ(PlayerProfile::SelectedRightHandId(), "IceHand");
  EXPECT_EQ(PlayerProfile::SelectedLeftHandId(), "DoveHand");
  EXPECT_TRUE(PlayerProfile::UnlockedHandIds().Contains("IceHand"));
  // Selecting takes the new mark off again, as the laboratory does.
  EXPECT_FALSE(PlayerProfile::NewHandsIds().Contains("IceHand"));
}

TEST_F(HandChoiceTest, AnOwnedHandIsOnlySelected) {
  // CardHand is already the right hand, yet selecting it again still fires RightHandChanged. No
  // left hand is given, so nothing is said or fired for the left side.
  EXPECT_EQ(Choose("CardHand", std::nullopt), std::nullopt);
  EXPECT_EQ(said, std::vector<std::string>{"hand CardHand selected as the right hand"});
  EXPECT_EQ(events, std::vector<std::string>{"right CardHand"});
}

TEST_F(HandChoiceTest, AnUnknownIdChangesNothing) {
  // The second pair has a good right hand and a bad left one. IceHand must stay locked there, so
  // both ids have to be checked before the profile is touched.
  for (const auto& [right, left] : std::vector<std::pair<std::string, std::optional<std::string>>>{
           {"FistHand", std::nullopt}, {"IceHand", "FistHand"}}) {
    const auto error = Choose(right, left);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "no hand has the id 'FistHand'; the hands are: CardHand, DoveHand, IceHand");
  }
  EXPECT_TRUE(said.empty());
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(PlayerProfile::UnlockedHandIds().Contains("IceHand"));
  EXPECT_EQ(PlayerProfile::SelectedRightHandId(), "CardHand");
}

}  // namespace

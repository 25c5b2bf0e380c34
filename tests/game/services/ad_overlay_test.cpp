#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_types.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ad_overlay.h"
#include "game/services/content_types.h"
#include "game/ui/content_types.h"
#include "tests/game/services/ad_fixture.h"

namespace {

using services_testing::RVShowReason;
using Strings = std::vector<std::string>;

// The shipped service with its overlays, over a full-screen game canvas.
class AdOverlayTest : public services_testing::AdFixture {
 protected:
  AdOverlayTest() {
    engine::ui::RegisterContentTypes();
    UI::RegisterContentTypes();
    Services::RegisterContentTypes();
    engine::GameObject& game = world.MainScene().CreateObject("Game");
    game.AddComponent<engine::ui::RectTransform>();
    game.AddComponent<engine::ui::Canvas>();
    game.AddComponent<engine::ui::Image>();
    engine::assets::LoadReport report;
    const auto* made = engine::assets::AssetDatabase::Default().Load<engine::assets::Template>(
        "templates/services/ad_service.json", report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    if (made == nullptr) return;
    engine::GameObject* root = engine::assets::Instantiate(*made);
    service = root->GetComponent<Services::AdService>();
    overlay = root->GetComponent<Services::AdOverlay>();
    Frames(3);  // the remote configuration has started with the defaults
  }
  // What a tap in the middle of the screen lands on.
  std::string Hit() {
    const engine::GameObject* hit = engine::ui::EventSystem::For(world).Raycast({540.0f, 960.0f});
    return hit != nullptr ? hit->Name() : "nothing";
  }
  static bool Shown(const engine::Ref<engine::ui::Button>& button) {
    return button->GetGameObject().ActiveInHierarchy();
  }

  Services::AdOverlay* overlay = nullptr;
};

TEST_F(AdOverlayTest, TheVideoCountsDownBlocksTouchesAndRewardsOnlyWhenWatchedToTheEnd) {
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(Hit(), "Game");
  auto& scores = MakeVideoScreen(RVShowReason::Multiplier);
  scores.Ask();
  EXPECT_EQ(Hit(), "Rewarded video");
  EXPECT_EQ(overlay->_countdownText->GetText(), "5");
  EXPECT_TRUE(Shown(overlay->_skipButton));
  EXPECT_FALSE(Shown(overlay->_closeButton));
  Frames(60);
  EXPECT_EQ(overlay->_countdownText->GetText(), "4");
  overlay->_closeButton->OnClick().Invoke();  // not there yet: nothing
  Frames(4 * 60 + 1);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(overlay->_countdownText->GetText(), overlay->_rewardEarnedText);
  EXPECT_FALSE(Shown(overlay->_skipButton));
  EXPECT_TRUE(Shown(overlay->_closeButton));
  overlay->_closeButton->OnClick().Invoke();
  EXPECT_EQ(Hit(), "Game");
  Frames(1);
  const std::string at = "@" + std::to_string(engine::Time::FrameCount());
  EXPECT_EQ(journal, (Strings{"Multiplier rewarded" + at, "Multiplier closed" + at}));

  journal.clear();
  scores.Ask();
  Frames(30);
  overlay->_skipButton->OnClick().Invoke();
  Frames(1);
  EXPECT_EQ(journal, (Strings{"Multiplier closed@" + std::to_string(engine::Time::FrameCount())}));
}

TEST_F(AdOverlayTest, AnInterstitialStaysUntilClosed) {
  ASSERT_NE(overlay, nullptr);
  Services::RemoteConfigValues::SetCurrent(Services::RemoteConfigValues{});  // no pacing limits
  auto& win = MakeInterstitialScreen();
  win.Ask();
  Frames(120);
  EXPECT_EQ(Hit(), "Interstitial");
  EXPECT_TRUE(journal.empty());
  overlay->_interstitialCloseButton->OnClick().Invoke();
  Frames(1);
  EXPECT_EQ(Hit(), "Game");
  EXPECT_EQ(journal,
            (Strings{"interstitial closed@" + std::to_string(engine::Time::FrameCount())}));
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"
#include "game/ui/widgets/settings_panel.h"
#include "tests/game/ui/widgets_fixture.h"

namespace {

using Data::Hub;
using Profile::PlayerProfile;

class SettingsPanelTest : public testing_support::WidgetsFixture {
 protected:
  SettingsPanelTest() {
    engine::GameObject& object = Object("Settings", nullptr, false);
    settingsButton = &object.AddComponent<engine::ui::Button>();
    engine::GameObject& root = Object("Panel", &object);
    background = root.GetComponent<engine::ui::RectTransform>();
    background->SetSizeDelta({300, 50});
    panel = &object.AddComponent<UI::SettingsPanel>();
    panel->_root = &root;
    panel->_settingsBtn = settingsButton;
    panel->_settingsBg = background;
    panel->_closePanelSize = 50.0f;
    panel->_panelSize = 600.0f;
    panel->_panelSizeNoRateUs = 450.0f;
    panel->_vibroBtn = &Switch("Vibro", root, panel->_vibroButtonTrm);
    panel->_soundBtn = &Switch("Sound", root, panel->_soundButtonTrm);
    object.SetActive(true);
  }
  UI::DisabledStateBtn& Switch(const char* name, engine::GameObject& parent,
                               engine::Ref<engine::Transform>& transform) {
    engine::GameObject& object = Object(name, &parent);
    transform = &object.GetTransform();
    auto& toggle = object.AddComponent<UI::DisabledStateBtn>();
    toggle._button = &object.AddComponent<engine::ui::Button>();
    toggle._offState = &Object("Off", &object);
    return toggle;
  }
  float Height() const { return background->SizeDelta().y; }
  float Scale(const UI::DisabledStateBtn& toggle) const {
    return toggle.GetGameObject().GetTransform().LocalScale().x;
  }
  bool Off(const UI::DisabledStateBtn& toggle) const { return toggle._offState->ActiveSelf(); }
  void Click(engine::ui::Button& button) { button.OnPointerClick({}); }
  void Settle() { Frames(40); }

  engine::ui::Button* settingsButton = nullptr;
  engine::ui::RectTransform* background = nullptr;
  UI::SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPanelTest, APressWhileThePanelMovesIsIgnoredSoTwoQuickPressesUnfoldOnce) {
  EXPECT_EQ(Height(), 50.0f) << "starts folded";
  EXPECT_EQ(Scale(*panel->_vibroBtn), 0.0f);
  Click(*settingsButton);
  Frames(2);
  Click(*settingsButton);
  EXPECT_TRUE(panel->IsTweening());
  Settle();
  EXPECT_TRUE(panel->IsActive());
  EXPECT_FALSE(panel->IsTweening());
  EXPECT_FLOAT_EQ(Height(), 600.0f);
  EXPECT_FLOAT_EQ(Scale(*panel->_vibroBtn), 1.0f);
  EXPECT_FLOAT_EQ(Scale(*panel->_soundBtn), 1.0f);

  Click(*settingsButton);
  EXPECT_FALSE(panel->IsActive());
  Settle();
  EXPECT_FLOAT_EQ(Height(), 50.0f);
  EXPECT_FLOAT_EQ(Scale(*panel->_soundBtn), 0.0f);
  EXPECT_FALSE(panel->IsTweening());
  EXPECT_TRUE(panel->_root->ActiveSelf()) << "the folded panel stays active";
}

TEST_F(SettingsPanelTest, TheSwitchesFlipTheSettingsAndShowThemWhoeverChangesThem) {
  EXPECT_FALSE(Off(*panel->_vibroBtn));
  EXPECT_FALSE(Off(*panel->_soundBtn));
  Click(*panel->_vibroBtn->_button);
  EXPECT_TRUE(PlayerProfile::VibroDisabled());
  EXPECT_TRUE(Off(*panel->_vibroBtn));
  EXPECT_FALSE(Off(*panel->_soundBtn));
  Click(*panel->_soundBtn->_button);
  Click(*panel->_soundBtn->_button);
  EXPECT_FALSE(PlayerProfile::SoundDisabled());
  PlayerProfile::SetSoundDisabled(true);
  EXPECT_TRUE(Off(*panel->_soundBtn));
  Click(*panel->_vibroBtn->_button);
  EXPECT_FALSE(PlayerProfile::VibroDisabled());
  EXPECT_FALSE(Off(*panel->_vibroBtn));
}

TEST_F(SettingsPanelTest, RateUsAsksFromTheSettingsAndFoldsAndOnceDeniedThePanelIsShorter) {
  std::vector<Data::RateUs::RateUsRequest> requests;
  const auto listening =
      Hub::ShowRateUs.Subscribe([&](const auto& request) { requests.push_back(request); });
  Click(*settingsButton);
  Settle();
  panel->OnCallback(UI::SettingsPanel::kRateUsMethod);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].IsCalledFromSettings);
  EXPECT_FALSE(requests[0].ShouldTransitionToLobby);
  Settle();
  EXPECT_FALSE(panel->IsActive());
  EXPECT_FLOAT_EQ(Height(), 50.0f);

  Data::RateUs::RateUsData denied;
  denied.RateUsDeniedCompletely = true;
  PlayerProfile::SetRateUsData(denied);
  Click(*settingsButton);
  Settle();
  EXPECT_FLOAT_EQ(Height(), 450.0f);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/assets/diagnostic.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/ui/content_rules.h"
#include "game/ui/widgets/popup.h"
#include "tests/game/core/update_fixture.h"

namespace {

using engine::tween::AnimationCurve;
using UI::Popup;

// A popup over one second from (0, 0) to (0, 100), fading out linearly, on a root below the
// popup's own object.
class PopupTest : public testing_support::UpdateFixture {
 protected:
  PopupTest() {
    engine::GameObject& holder = world.MainScene().CreateObject("Popups");
    holder.SetActive(false);
    engine::GameObject& rootObject =
        world.MainScene().CreateObject("Popup", &holder.GetTransform());
    root = &rootObject.AddComponent<engine::ui::RectTransform>();
    group = &rootObject.AddComponent<engine::ui::CanvasGroup>();
    text = &world.MainScene()
                .CreateObject("Text", &rootObject.GetTransform())
                .AddComponent<engine::ui::Text>();
    popup = &holder.AddComponent<Popup>();
    popup->_root = root;
    popup->_canvasGroup = group;
    popup->_text = text;
    popup->_endPos = {0.0f, 100.0f};
    popup->_duration = 1.0f;
    popup->_alphaToLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    holder.SetActive(true);
  }
  bool Visible() const { return root->GetGameObject().ActiveInHierarchy(); }
  float Height() const { return root->AnchoredPosition().y; }

  engine::ui::RectTransform* root = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
  engine::ui::Text* text = nullptr;
  Popup* popup = nullptr;
};

TEST_F(PopupTest, RisesAndFadesOverItsDurationThenHides) {
  EXPECT_FALSE(Visible());
  popup->Show("No video");
  EXPECT_TRUE(Visible());
  EXPECT_EQ(text->GetText(), "No video");
  EXPECT_FLOAT_EQ(Height(), 0.0f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

  Frames(30);  // half a second
  EXPECT_NEAR(Height(), 50.0f, 2.0f);
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
  popup->SetText("Try again");  // the text only: the popup floats on
  EXPECT_EQ(text->GetText(), "Try again");
  EXPECT_NEAR(Height(), 50.0f, 2.0f);

  Frames(31);
  EXPECT_FALSE(Visible());
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_FLOAT_EQ(Height(), 100.0f);  // ended at the end, not short of it
}

TEST_F(PopupTest, ShownAgainWhileFloatingStartsOverFromTheStart) {
  popup->Show("+5");
  Frames(45);
  popup->Show("+7");
  EXPECT_FLOAT_EQ(Height(), 0.0f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  Frames(45);  // a whole second since the first show, but not since the second
  EXPECT_TRUE(Visible());
  EXPECT_NEAR(Height(), 75.0f, 2.0f);
  Frames(16);
  EXPECT_FALSE(Visible());
}

TEST_F(PopupTest, ACurveOutsideZeroToOneStopsAtTheEnds) {
  popup->_posToLifetime = AnimationCurve::Linear(0, -1, 1, 2);
  popup->Show();
  EXPECT_FLOAT_EQ(Height(), 0.0f);
  Frames(59);
  EXPECT_FLOAT_EQ(Height(), 100.0f);
}

TEST_F(PopupTest, ADurationThatIsNotPositiveEndsAtOnceWarnedOnceAndIsAContentError) {
  engine::ScopedLogCapture log;
  popup->_duration = 0.0f;
  for (int i = 0; i < 2; ++i) {
    popup->Show("Oops");
    EXPECT_TRUE(Visible());
    Frames(1);
    EXPECT_FALSE(Visible());
    EXPECT_FLOAT_EQ(Height(), 100.0f);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "_duration"), 1);

  engine::assets::LoadReport report;
  engine::GameObject* objects[] = {&popup->GetGameObject(), &root->GetGameObject()};
  UI::CheckContentRules({std::begin(objects), std::end(objects)}, "scenes/Main.json", report);
  ASSERT_EQ(report.Diagnostics().size(), 1u);
  EXPECT_EQ(report.Diagnostics()[0].objectPath, "/Popups");
  EXPECT_EQ(report.Diagnostics()[0].field, "_duration");
  popup->_duration = 2.0f;
  engine::assets::LoadReport clean;
  UI::CheckContentRules({std::begin(objects), std::end(objects)}, "scenes/Main.json", clean);
  EXPECT_FALSE(clean.HasErrors());
}

}  // namespace

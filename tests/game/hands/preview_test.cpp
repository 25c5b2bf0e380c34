#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"
#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "game/hands/content_types.h"
#include "game/hands/preview/content_rules.h"
#include "game/hands/preview/preview_hand_chooser.h"
#include "tests/game/hands/hands_fixture.h"

namespace {

using Hands::Preview::PreviewHand;
using Hands::Preview::PreviewHandChooser;

class PreviewTest : public testing_support::HandsFixture {
 protected:
  PreviewTest() { Hands::RegisterContentTypes(); }

  PreviewHandChooser& Stand(const char* file) {
    engine::assets::LoadReport report;
    const auto* source = assets.Load<engine::assets::Template>(file, report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    return *engine::assets::Instantiate(*source)->GetComponent<PreviewHandChooser>();
  }

  // What a stand shows: the names of its shown models, "Empty" for the empty hand.
  static std::vector<std::string> Shown(const PreviewHandChooser& stand) {
    std::vector<std::string> names;
    if (stand.EmptyHandShown()) names.push_back("Empty");
    for (const PreviewHand* hand : stand.Shown())
      names.push_back(hand->GetGameObject().Name());
    return names;
  }
};

TEST_F(PreviewTest, AStandShowsTheModelOfTheLastChoiceOnly) {
  using Names = std::vector<std::string>;
  const struct {
    const char* what;
    std::vector<std::string> choices;  // "" is the empty hand
    Names shown;
  } cases[] = {
      {"as authored", {}, {"Empty"}},
      {"one hand", {"FireHand"}, {"Fire"}},
      {"the same hand twice", {"FireHand", "FireHand"}, {"Fire"}},
      {"another hand", {"FireHand", "IceHand"}, {"Ice"}},
      {"the empty hand", {"IceHand", ""}, {"Empty"}},
      {"a hand after the empty one", {"", "IceHand"}, {"Ice"}},
      {"an id with no model", {"IceHand", "BlackHoleHand"}, {}},
      {"the empty hand after an unknown id", {"BlackHoleHand", ""}, {"Empty"}},
  };
  for (const auto& c : cases) {
    PreviewHandChooser& stand = Stand("templates/preview_stand.json");
    for (const std::string& id : c.choices)
      id.empty() ? stand.ChooseEmptyHand() : stand.Choose(id);
    EXPECT_EQ(Shown(stand), c.shown) << c.what;
    engine::Destroy(stand.GetGameObject());
    Frames();
  }
}

TEST_F(PreviewTest, TheStandSlidesBetweenItsPositionsAndTurnsBackMidway) {
  PreviewHandChooser& stand = Stand("templates/preview_stand.json");
  const engine::Transform& t = stand.GetTransform();
  const engine::Vector3 normal{0, 0, 2}, selected{0, 0.5f, 1};
  stand.ToggleSelection(true);
  Frames(8);  // 0.125 s of 0.25 s
  EXPECT_GT(t.LocalPosition().y, 0.05f);
  EXPECT_LT(t.LocalPosition().y, 0.45f);
  Frames(8);
  EXPECT_EQ(t.LocalPosition(), selected);

  stand.ToggleSelection(false);
  Frames(4);
  const float turned = t.LocalPosition().y;
  stand.ToggleSelection(true);  // the new slide takes over: no tug of war with the old one
  Frames(1);
  EXPECT_GT(t.LocalPosition().y, turned);
  Frames(16);
  EXPECT_EQ(t.LocalPosition(), selected);
  stand.ToggleSelection(false);
  Frames(16);
  EXPECT_EQ(t.LocalPosition(), normal);
}

TEST_F(PreviewTest, TheValidatorNamesAStandWithoutItsEmptyHandOrWithTwoModelsForOneId) {
  const char* const files[] = {"templates/preview_stand.json",
                               "templates/preview_stand_twice.json"};
  std::vector<engine::assets::LoadReport> reports(2);
  for (std::size_t i = 0; i < 2; ++i) {
    engine::GameObject& stand = Stand(files[i]).GetGameObject();
    std::vector<engine::GameObject*> objects{&stand};
    for (const engine::Transform* child : stand.GetTransform().Children())
      objects.push_back(&child->GetGameObject());
    Hands::Preview::CheckContentRules(objects, files[i], reports[i]);
  }
  EXPECT_FALSE(reports[0].HasErrors()) << reports[0].ToString();
  const auto& problems = reports[1].Diagnostics();
  ASSERT_EQ(problems.size(), 3u) << reports[1].ToString();
  for (const engine::assets::Diagnostic& d : problems)
    EXPECT_EQ(d.file, "templates/preview_stand_twice.json");
  EXPECT_EQ(problems[0].objectPath, "/Stand");
  EXPECT_EQ(problems[0].field, "_emptyHand");
  EXPECT_EQ(problems[1].field, "_hands[2]");
  EXPECT_NE(problems[1].message.find("\"IceHand\""), std::string::npos) << problems[1].message;
  EXPECT_EQ(problems[2].objectPath, "/Stand/Nobody");
  EXPECT_EQ(problems[2].field, "_config");
}

}  // namespace

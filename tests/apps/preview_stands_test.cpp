// The main scene's preview stands on the real content: what each can show, and which camera
// sees them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/headless_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/hands/control/hand_controller.h"
#include "game/hands/preview/preview_hand_chooser.h"
#include "tests/apps/main_scene_app.h"

namespace {

using Hands::Preview::PreviewHandChooser;

constexpr int kPreviewLayer = 12;

class PreviewStands : public testing_support::MainSceneApp {
 protected:
  PreviewStands() : MainSceneApp("preview") {}
  engine::GameObject* Find(const std::string& path) {
    return app_->GetWorld().MainScene().Find(path);
  }
  const engine::app::HeadlessBackend backend_;
};

TEST_F(PreviewStands, EachStandShowsEveryRightHandOfThePlayerAndOnlyThePreviewCamerasSeeThem) {
  ASSERT_TRUE(app_->Boot());
  backend_.Run(*app_, 3);
  std::vector<std::string> rightHands;
  std::vector<Hands::HandController*> controllers;
  Find("Eyes/Camera/Hands")->GetComponentsInChildren(controllers, true);
  for (const Hands::HandController* controller : controllers) {
    if (const auto id = controller->HandId()) rightHands.push_back(*id);
  }
  ASSERT_EQ(rightHands.size(), 25u);

  // The laboratory's stands show the new player's hands from the start; the craft result's
  // stand is empty until a pair makes something.
  const std::pair<const char*, const char*> stands[] = {
      {"Preview stands/Laboratory/Left preview", "DoveHand"},
      {"Preview stands/Laboratory/Right preview", "CardHand"},
      {"Preview stands/Craft/Craft result preview", nullptr}};
  for (const auto& [path, first] : stands) {
    SCOPED_TRACE(path);
    engine::GameObject* object = Find(path);
    ASSERT_NE(object, nullptr);
    auto& stand = *object->GetComponent<PreviewHandChooser>();
    EXPECT_EQ(stand.EmptyHandShown(), first == nullptr);
    if (first == nullptr) {
      EXPECT_TRUE(stand.Shown().empty());
    } else {
      ASSERT_EQ(stand.Shown().size(), 1u);
      EXPECT_EQ(stand.Shown()[0]->Id(), first);
    }
    for (const std::string& id : rightHands) {
      stand.Choose(id);
      const auto shown = stand.Shown();
      ASSERT_EQ(shown.size(), 1u) << id;
      EXPECT_EQ(shown[0]->Id(), id);
      EXPECT_FALSE(stand.EmptyHandShown());
    }
    stand.ChooseEmptyHand();
    EXPECT_TRUE(stand.EmptyHandShown() && stand.Shown().empty());
    EXPECT_FLOAT_EQ(stand.AnimDuration(), 0.25f);
  }

  // Everything on the stands is on the preview layer, which only the preview cameras draw; they
  // draw over the interface, and only while a screen lends them its rectangle.
  const engine::render::Camera* main = engine::render::Camera::Main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->GetGameObject().Path(), "Eyes/Camera");
  EXPECT_FALSE(main->Draws(kPreviewLayer));
  int objects = 0;
  std::function<void(const engine::Transform&)> visit = [&](const engine::Transform& t) {
    ++objects;
    EXPECT_EQ(t.GetGameObject().Layer(), kPreviewLayer) << t.GetGameObject().Path();
    for (const engine::Transform* child : t.Children())
      visit(*child);
  };
  visit(Find("Preview stands")->GetTransform());
  EXPECT_GT(objects, 3 * 26 * 20) << "three stands of twenty-six models";
  for (const char* path : {"Preview stands/Laboratory/Laboratory preview camera",
                           "Preview stands/Craft/Craft preview camera"}) {
    const auto* camera = Find(path)->GetComponent<engine::render::Camera>();
    EXPECT_TRUE(camera->IsOverlay()) << path;
    EXPECT_FALSE(camera->Enabled()) << path;
    EXPECT_EQ(camera->CullingMask(), engine::LayerMask::Of(kPreviewLayer)) << path;
  }
}

}  // namespace

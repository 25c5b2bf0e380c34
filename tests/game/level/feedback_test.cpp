#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/core/hub/hub.h"
#include "game/level/content_types.h"
#include "game/level/feedback/camera_feedback.h"
#include "game/level/feedback/screen_feedback.h"

namespace {

using Data::Hub;

constexpr float kFrame = 1.0f / 60.0f;

// A camera, and the screen's and the camera's feedback as the game ships them.
class Feedbacks : public ::testing::Test {
 protected:
  Feedbacks() {
    engine::GameObject& eyes = world.MainScene().CreateObject("Camera");
    eyes.GetTransform().SetPosition(engine::Vector3(0, 1.7f, 0));
    camera = &eyes.AddComponent<engine::render::Camera>();
    Levels::RegisterContentTypes();
    engine::assets::LoadReport report;
    const auto* feedback =
        assets.Load<engine::assets::Template>("templates/screen_feedback.json", report);
    if (feedback == nullptr) throw std::runtime_error(report.ToString());
    engine::GameObject& root = *engine::assets::Instantiate(*feedback);
    screen = root.GetComponent<Feedback::ScreenFeedback>();
    shake = root.GetComponent<Feedback::CameraFeedback>();
    for (engine::Transform* child : root.GetTransform().Children()) {
      auto* image = child->GetGameObject().GetComponent<engine::ui::Image>();
      (child->GetGameObject().Name() == "Cover" ? cover : edges) = image;
    }
    if (!screen || !shake || !cover || !edges) throw std::runtime_error("not as shipped");
    Seconds(0.1f);
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
      world.Step(kFrame);
  }
  bool PictureMoved() const {
    const engine::Vector3 eye(camera->ViewMatrix() *
                              glm::vec4(camera->GetTransform().Position(), 1.0f));
    return glm::length(eye) > 1e-4f ||
           std::abs((camera->ViewMatrix() * glm::vec4(0, 0, 1, 0)).z - 1.0f) > 1e-6f;
  }

  engine::World world{engine::WorldSettings{kFrame}};
  engine::assets::AssetDatabase assets{SPELLPATH_ASSETS_DIR};
  engine::render::Camera* camera = nullptr;
  engine::ui::Image* edges = nullptr;
  engine::ui::Image* cover = nullptr;
  Feedback::ScreenFeedback* screen = nullptr;
  Feedback::CameraFeedback* shake = nullptr;
};

TEST_F(Feedbacks, AnAttackFlashesTheEdgesRedAndShakesThePictureOnly) {
  EXPECT_FALSE(edges->Enabled());
  const engine::Ray before = camera->ScreenPointToRay(engine::Vector2(300, 900));
  Hub::EnemyAttack.OnNext();
  Seconds(kFrame);
  EXPECT_TRUE(edges->Enabled());
  EXPECT_GT(edges->GetColor().a, 0.5f);
  EXPECT_GT(edges->GetColor().r, 4.0f * edges->GetColor().g) << "red";
  EXPECT_TRUE(PictureMoved());
  const engine::Ray during = camera->ScreenPointToRay(engine::Vector2(300, 900));
  EXPECT_EQ(during.origin, before.origin) << "touches aim as without the shake";
  EXPECT_EQ(during.direction, before.direction);
  Seconds(1.0f);
  EXPECT_FALSE(edges->Enabled()) << "gone within a second";
  EXPECT_FALSE(PictureMoved());
}

TEST_F(Feedbacks, AReloadedLevelIsCoveredFromTheCleanupAndFadesInOnceBuilt) {
  Hub::LevelStarted.OnNext();
  Hub::LevelFailed.OnNext();
  Seconds(0.5f);
  EXPECT_EQ(screen->Cover(), 0.0f) << "the failed level shows a moment";
  Seconds(2.0f);
  EXPECT_NEAR(screen->Cover(), 0.45f, 0.01f) << "then dims under the prompt";
  Hub::Cleanup.OnNext();
  EXPECT_EQ(cover->GetColor().a, 1.0f) << "black in the very frame the level goes";
  Hub::LevelGenerationStarted.OnNext(nullptr);
  Seconds(0.5f);
  EXPECT_EQ(screen->Cover(), 1.0f) << "and while the next is built";
  Hub::LevelGenerationCompleted.OnNext(Data::Levels::LevelMetaData{});
  Seconds(0.25f);
  EXPECT_GT(screen->Cover(), 0.2f);
  EXPECT_LT(screen->Cover(), 0.8f) << "fading in";
  Seconds(0.5f);
  EXPECT_EQ(screen->Cover(), 0.0f);
  EXPECT_FALSE(cover->Enabled());
}

TEST_F(Feedbacks, ArrivingAtAStopEasesThePictureOnlyDuringALevel) {
  engine::Transform& eyes = camera->GetTransform();
  // Rides at 3 m/s for `seconds`, then halts.
  auto ride = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      eyes.SetPosition(eyes.Position() + engine::Vector3(0, 0, 3.0f * kFrame));
      world.Step(kFrame);
    }
    world.Step(kFrame);
  };
  ride(1.0f);
  Seconds(0.1f);
  EXPECT_FALSE(PictureMoved()) << "no level is being played";
  Hub::LevelStarted.OnNext();
  eyes.SetPosition(eyes.Position() + engine::Vector3(40, 0, 0));
  Seconds(0.1f);
  EXPECT_FALSE(PictureMoved()) << "a jump of the camera is no ride";
  ride(1.0f);
  Seconds(0.1f);
  EXPECT_TRUE(PictureMoved()) << "the halt eases the view";
  Seconds(0.5f);
  EXPECT_FALSE(PictureMoved()) << "settled";
}

}  // namespace

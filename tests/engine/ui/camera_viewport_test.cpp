#include "engine/ui/camera_viewport.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vector4;

class CameraViewportTest : public testing_support::UiFixture {
 protected:
  CameraViewportTest() {
    camera =
        &world.MainScene().CreateObject("Preview camera").AddComponent<engine::render::Camera>();
    camera->SetDrawOrder(1);
    camera->SetEnabled(false);
  }
  engine::render::Camera* camera = nullptr;
};

TEST_F(CameraViewportTest, TheCameraDrawsInTheRectangleWhileItsScreenIsOpen) {
  engine::GameObject& screen =
      world.MainScene().CreateObject("Screen", &canvasObject.GetTransform());
  screen.SetActive(false);
  engine::ui::RectTransform& rect = Box("Preview", {250, 500}, {500, 400}, &screen);
  rect.GetGameObject().AddComponent<engine::ui::CameraViewport>().SetCamera(camera);
  EXPECT_FALSE(camera->Enabled()) << "the screen is closed";

  screen.SetActive(true);
  EXPECT_TRUE(camera->Enabled());
  EXPECT_EQ(camera->Rect(), Vector4(0.25f, 0.25f, 0.5f, 0.2f));
  rect.SetAnchoredPosition({0, 0});  // followed every frame
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(camera->Rect(), Vector4(0.0f, 0.0f, 0.5f, 0.2f));

  screen.SetActive(false);
  EXPECT_FALSE(camera->Enabled());
}

TEST_F(CameraViewportTest, AViewportWithoutACameraOrOfAnUnderlayIsWarnedAbout) {
  engine::ScopedLogCapture log;
  Box("No camera", {0, 0}, {10, 10}).GetGameObject().AddComponent<engine::ui::CameraViewport>();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No camera names no camera"), 1);
  camera->SetDrawOrder(0);
  engine::GameObject& object = world.MainScene().CreateObject("Under");
  object.SetActive(false);
  object.AddComponent<engine::ui::CameraViewport>().SetCamera(camera);
  object.SetActive(true);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "draws under the interface"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no rectangle"), 1);
}

}  // namespace

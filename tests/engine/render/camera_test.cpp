#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using engine::Vector2;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// A square picture with a right-angle view: at depth d the view is 2d wide and high.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    engine::GameObject& o = world.MainScene().CreateObject("Camera");
    o.GetTransform().SetPosition(Vector3(1, 2, 3));
    camera = &o.AddComponent<engine::render::Camera>();
    camera->SetFieldOfView(90.0f);
    camera->SetPixelSize(800, 800);
  }

  engine::World world;
  engine::render::Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldPointsMapToTheViewportAndTheScreen) {
  ExpectNear(camera->WorldToViewportPoint(Vector3(1, 2, 8)), Vector3(0.5f, 0.5f, 5));
  // At depth 5 the view is 10 wide and high. The point lies 5 right of and 5 below the camera's
  // axis, which is the right edge and the bottom, and z holds the depth.
  ExpectNear(camera->WorldToViewportPoint(Vector3(6, -3, 8)), Vector3(1, 0, 5));
  // 2.5 to the right is a quarter of the width: 0.5 + 0.25 = 0.75, times 800 pixels gives 600.
  ExpectNear(camera->WorldToScreenPoint(Vector3(3.5f, 2, 8)), Vector3(600, 400, 5));
  camera->SetPixelSize(1600, 800);  // twice as wide: the same point sits nearer the middle
  ExpectNear(camera->WorldToViewportPoint(Vector3(6, 2, 8)), Vector3(0.75f, 0.5f, 5));
}

TEST_F(CameraTest, ProjectionsFollowTheCamerasTurnAndRoundTrip) {
  camera->GetTransform().SetLocalEulerAngles(Vector3(0, 90, 0));  // looking along +X
  ExpectNear(camera->WorldToViewportPoint(Vector3(5, 2, 3)), Vector3(0.5f, 0.5f, 4));
  const Vector3 viewport(0.2f, 0.9f, 7.0f);
  ExpectNear(camera->WorldToViewportPoint(camera->ViewportToWorldPoint(viewport)), viewport);
  const Vector3 screen(100, 700, 3);
  ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, 1e-2f);
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlaneAndPassThroughThePoint) {
  camera->SetNearClipPlane(0.5f);
  const engine::Ray ray = camera->ScreenPointToRay(Vector2(800, 400));  // right edge
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  ExpectNear(ray.origin, Vector3(1.5f, 2, 3.5f));
  const Vector3 far = ray.GetPoint(10.0f);
  EXPECT_NEAR(camera->WorldToScreenPoint(far).x, 800.0f, 0.05f);
  EXPECT_NEAR(camera->WorldToScreenPoint(far).y, 400.0f, 0.05f);

  // A view drawn 300 pixels into a wider screen: screen points count from the screen's edge.
  camera->SetPixelLeft(300);
  const engine::Ray moved = camera->ScreenPointToRay(Vector2(1100, 400));
  ExpectNear(moved.origin, ray.origin);
  ExpectNear(moved.direction, ray.direction);
  EXPECT_NEAR(camera->WorldToScreenPoint(far).x, 1100.0f, 0.05f);
  ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(Vector3(500, 300, 4))),
             Vector3(500, 300, 4), 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOfAnActiveObjectThatIsNoOverlay) {
  // An overlay made first, and a second camera under the interface: neither is the main one.
  engine::GameObject& first = world.MainScene().CreateObject("Preview camera");
  auto& overlay = first.AddComponent<engine::render::Camera>();
  overlay.SetDrawOrder(1);
  auto& second = world.MainScene().CreateObject("Second").AddComponent<engine::render::Camera>();
  EXPECT_TRUE(overlay.IsOverlay());
  EXPECT_EQ(engine::render::Camera::Main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(engine::render::Camera::Main(), &second);
  second.GetGameObject().SetActive(false);
  EXPECT_EQ(engine::render::Camera::Main(), nullptr) << "an overlay is never the main camera";
}

TEST_F(CameraTest, AViewportRectangleHoldsTheProjectionsAndTheAspect) {
  camera->SetPixelLeft(100);
  camera->SetRect({0.25f, 0.5f, 0.5f, 0.25f});  // 400 x 200 pixels from (300, 400)
  EXPECT_EQ(camera->PixelRect(), engine::Vector4(300, 400, 400, 200));
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
  // The middle of the view is the middle of the rectangle; at depth 5 the view is 10 high.
  ExpectNear(camera->WorldToScreenPoint(Vector3(1, 2, 8)), Vector3(500, 500, 5));
  ExpectNear(camera->WorldToScreenPoint(Vector3(11, 7, 8)), Vector3(700, 600, 5));
  const engine::Ray ray = camera->ScreenPointToRay(Vector2(700, 600));
  EXPECT_NEAR(camera->WorldToScreenPoint(ray.GetPoint(9.0f)).x, 700.0f, 0.05f);
  ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(Vector3(350, 420, 4))),
             Vector3(350, 420, 4), 1e-2f);

  // A rectangle that leaves the picture, or has no size, is pulled back into it.
  const struct {
    engine::Vector4 asked, kept;
  } clamps[] = {
      {{-0.5f, 0.2f, 2.0f, 0.5f}, {0.0f, 0.2f, 1.0f, 0.5f}},
      {{0.8f, 0.9f, 0.5f, 0.0f}, {0.8f, 0.9f, 0.2f, 0.001f}},
      {{1.5f, 0.0f, 0.1f, 1.0f}, {0.999f, 0.0f, 0.001f, 1.0f}},
  };
  for (const auto& c : clamps) {
    camera->SetRect(c.asked);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(camera->Rect()[i], c.kept[i], 1e-6f) << i;
  }
}

// What the window draws with must put every point where the projections say it is.
TEST_F(CameraTest, TheDrawingMatricesAgreeWithTheViewportProjection) {
  // Turning about three axes and using a tall picture keeps a swapped axis or aspect ratio from
  // going unnoticed.
  camera->GetTransform().SetLocalEulerAngles(Vector3(20, -35, 5));
  camera->SetPixelSize(540, 960);
  for (const Vector3 viewport :
       {Vector3(0.5f, 0.5f, 4), Vector3(0.1f, 0.8f, 12), Vector3(0.95f, 0.05f, 1)}) {
    const Vector3 point = camera->ViewportToWorldPoint(viewport);
    const glm::vec4 clip =
        camera->ProjectionMatrix() * camera->ViewMatrix() * glm::vec4(point, 1.0f);
    // Dividing by w gives -1 to 1 across the picture; halving and adding 0.5 brings that to the
    // viewport's 0 to 1.
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    EXPECT_GT(clip.w, 0.0f) << "in front of the camera";
    EXPECT_LT(std::abs(clip.z / clip.w), 1.0f) << "between the clipping planes";
  }
}

TEST_F(CameraTest, APictureNudgeMovesTheDrawnViewButNotTouchesOrProjections) {
  const Vector3 point(0, 2, 10);
  const Vector3 before = camera->WorldToViewportPoint(point);
  const engine::Ray ray = camera->ViewportPointToRay(Vector2(0.3f, 0.6f));
  camera->SetPictureNudge(Vector3(0.1f, -0.05f, 0), engine::Euler(Vector3(2, 0, 0)));
  ExpectNear(camera->WorldToViewportPoint(point), before, 1e-6f);
  ExpectNear(camera->ViewportPointToRay(Vector2(0.3f, 0.6f)).direction, ray.direction, 1e-6f);
  const glm::vec4 view =
      camera->ViewMatrix() *
      glm::vec4(camera->GetTransform().Position() + Vector3(0.1f, -0.05f, 0), 1.0f);
  ExpectNear(Vector3(view), Vector3(0.0f), 1e-5f);
  camera->SetPictureNudge(Vector3(0.0f), engine::IdentityRotation);
  const glm::vec4 still = camera->ViewMatrix() * glm::vec4(camera->GetTransform().Position(), 1);
  ExpectNear(Vector3(still), Vector3(0.0f), 1e-5f);
}

}  // namespace

/*
 * Checks how a real camera's view follows virtual cameras as they are switched on, switched off
 * and destroyed. The fixture sets up one real camera at the origin and two inactive virtual ones;
 * a test activates them, advances time in 0.1 s steps and compares the pose the real camera shows.
 * The director's current state is read only after the world has stepped with a virtual camera
 * active.
 */
#include "engine/render/virtual_camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::render::Camera;
using engine::render::CameraDirector;
using engine::render::VirtualCamera;

class VirtualCameras : public ::testing::Test {
 protected:
  VirtualCameras() {
    camera = &world.MainScene().CreateObject("Main Camera").AddComponent<Camera>();
    finish = MakeVirtual("Finish", Vector3(10, 0, 0), 10);
    closeUp = MakeVirtual("Close-up", Vector3(0, 10, 0), 20);
  }
  VirtualCamera* MakeVirtual(const char* name, Vector3 at, int priority) {
    // The last argument creates the object inactive, so the camera has no say in the view until a
    // test activates it.
    engine::GameObject& o = world.MainScene().CreateObject(name, nullptr, false);
    o.GetTransform().SetPosition(at);
    auto& v = o.AddComponent<VirtualCamera>();
    v.SetPriority(priority);
    v.SetBlendTime(1.0f);
    return &v;
  }
  void Seconds(float seconds) {
    // The small margin absorbs float error in the summed t: without it, a sum just short of the
    // target would add a step. Seconds(0.5f) makes five steps.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f)
      world.Step(0.1f);
  }
  Vector3 Seen() const { return camera->ViewPose().position; }

  engine::World world;
  Camera* camera = nullptr;
  VirtualCamera* finish = nullptr;
  VirtualCamera* closeUp = nullptr;
};

TEST_F(VirtualCameras, AnActivatedCameraTakesOverTheViewWithAnEasedBlendAndGivesItBack) {
  Seconds(0.5f);
  EXPECT_EQ(Seen(), Vector3(0.0f)) << "no virtual camera: the camera's own pose";
  finish->GetGameObject().SetActive(true);
  Seconds(0.5f);
  // The blend began at the render point of the frame the camera came on, 0.4 s ago, eased.
  EXPECT_NEAR(Seen().x, 10.0f * (0.4f * 0.4f * (3.0f - 2.0f * 0.4f)), 1e-3f);
  EXPECT_TRUE(CameraDirector::Current()->IsBlending());
  // Together with the 0.4 s already blended this completes the 1 s blend, so the pose can be
  // compared exactly.
  Seconds(0.6f);
  EXPECT_EQ(Seen(), Vector3(10, 0, 0));
  // Rays through the screen come from where the picture is seen from.
  EXPECT_NEAR(camera->ScreenPointToRay(Vector2(540, 960)).origin.x, 10.0f, 1e-3f);
  finish->GetGameObject().SetActive(false);
  // 0.2 s into the way back, the easing has covered 0.04 * 2.6 = 0.104 of it, which leaves x near
  // 9.
  Seconds(0.3f);
  EXPECT_GT(Seen().x, 5.0f) << "blending back over the finish camera's time";
  Seconds(0.8f);
  EXPECT_EQ(Seen(), Vector3(0.0f));
}

TEST_F(VirtualCameras, TheHighestPriorityWinsAndADestroyedLiveCameraHandsTheViewBack) {
  // Without a blend time, this camera's takeover is a cut, so two steps are enough to see its
  // exact pose.
  closeUp->SetBlendTime(0.0f);
  finish->GetGameObject().SetActive(true);
  closeUp->GetGameObject().SetActive(true);
  Seconds(0.2f);
  EXPECT_EQ(CameraDirector::Current()->Live(), closeUp);
  EXPECT_EQ(Seen(), Vector3(0, 10, 0)) << "a cut: no blend time";
  world.Destroy(closeUp->GetGameObject());
  // Longer than the 1 s blend time of the finish camera, so the handover has ended before the pose
  // is compared.
  Seconds(1.5f);
  EXPECT_EQ(CameraDirector::Current()->Live(), finish);
  EXPECT_EQ(Seen(), Vector3(10, 0, 0));
}

}  // namespace

#pragma once

#include <optional>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/trackable.h"
#include "engine/core/world_system.h"
#include "engine/render/camera.h"

namespace engine {
class World;
}

namespace engine::render {

// A pose the main camera can be asked to see from (a finish camera, a close-up). Activating its
// object makes it a candidate; the live one is the enabled virtual camera with the highest
// priority, the latest activated among equals. When the live one changes (to another, or to
// none, which gives the view back to the camera's own pose) the view blends from where it was
// to the new pose over the new one's `BlendTime` (the old one's when handing back), eased in and
// out. Blends run on unscaled time, so they finish while the game is paused.
class VirtualCamera final : public Component {
 public:
  // Content fields: "priority", "fieldOfView" (null keeps the camera's own), "blendTime".
  static void Describe(assets::TypeDescription<VirtualCamera>& d);

  int Priority() const noexcept { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  const std::optional<float>& FieldOfView() const noexcept { return fieldOfView_; }
  void SetFieldOfView(std::optional<float> degrees) { fieldOfView_ = degrees; }
  float BlendTime() const noexcept { return blendTime_; }
  void SetBlendTime(float seconds) { blendTime_ = seconds; }

  // Its pose, with `fallbackFov` when it sets no field of view of its own.
  CameraPose Pose(float fallbackFov) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int priority_ = 10;
  std::optional<float> fieldOfView_;
  float blendTime_ = 1.0f;
};

// Chooses the live virtual camera and runs the blends, once per frame at the render point. A
// world gets one when its first virtual camera is enabled.
class CameraDirector final : public WorldSystem, public Trackable {
 public:
  CameraDirector() = default;
  CameraDirector(const CameraDirector&) = delete;
  CameraDirector& operator=(const CameraDirector&) = delete;
  ~CameraDirector() override;

  // The current world's director, made if it has none and `create`; null without a world.
  static CameraDirector* Current(bool create = true);

  // What `camera` sees from: its own pose unless it is the camera the director drives (the main
  // camera when the live virtual camera last changed).
  CameraPose ViewOf(const Camera& camera) const;
  // The live virtual camera, or null.
  VirtualCamera* Live() const { return live_.Get(); }
  bool IsBlending() const noexcept { return duration_ > 0.0f && elapsed_ < duration_; }

  void Render() override;

 private:
  friend class VirtualCamera;
  void Add(VirtualCamera& camera);
  void Remove(VirtualCamera& camera);
  VirtualCamera* Best() const;
  CameraPose TargetPose(const Camera& camera) const;

  std::vector<Ref<VirtualCamera>> candidates_;  // in activation order
  Ref<VirtualCamera> live_;
  Ref<Camera> camera_;
  bool hasLive_ = false;
  float liveBlendTime_ = 0.0f;
  CameraPose from_;
  CameraPose shown_;  // what the driven camera showed at the last render point
  float elapsed_ = 0.0f;
  float duration_ = 0.0f;
};

}  // namespace engine::render

/*
 * Picks the virtual camera that the main camera sees from and blends the view when that choice
 * changes. Enabling a virtual camera adds it to the current world's director, and disabling
 * removes it. Each Render call advances the clock, compares the best candidate with the live one,
 * restarts the blend if they differ, and stores the pose shown for the next blend to start from.
 */
#include "engine/render/virtual_camera.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine::render {

void VirtualCamera::Describe(assets::TypeDescription<VirtualCamera>& d) {
  d.Field("priority", &VirtualCamera::priority_)
      .Field("fieldOfView", &VirtualCamera::fieldOfView_)
      .Field("blendTime", &VirtualCamera::blendTime_);
}

CameraPose VirtualCamera::Pose(float fallbackFov) const {
  const Transform& t = GetTransform();
  return {t.Position(), t.Rotation(), fieldOfView_.value_or(fallbackFov)};
}

void VirtualCamera::OnEnable() {
  if (CameraDirector* director = CameraDirector::Current()) director->Add(*this);
}

void VirtualCamera::OnDisable() {
  // Passes false so that disabling never creates a director just to remove something from it.
  if (CameraDirector* director = CameraDirector::Current(false)) director->Remove(*this);
}

CameraDirector::~CameraDirector() = default;

CameraDirector* CameraDirector::Current(bool create) {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  if (auto* director = world->GetSystem<CameraDirector>()) return director;
  return create ? &world->AddSystem(std::make_unique<CameraDirector>()) : nullptr;
}

void CameraDirector::Add(VirtualCamera& camera) {
  // Removing first keeps one entry per camera and moves a re-enabled one to the end, which Best
  // relies on for ties.
  Remove(camera);
  candidates_.emplace_back(&camera);
}

void CameraDirector::Remove(VirtualCamera& camera) {
  std::erase_if(candidates_, [&](const Ref<VirtualCamera>& c) { return !c || c.Get() == &camera; });
}

VirtualCamera* CameraDirector::Best() const {
  VirtualCamera* best = nullptr;
  for (const auto& candidate : candidates_) {
    // With `>=`, a later candidate replaces an equal one: priorities 10, 20, 20 choose the third.
    if (candidate && candidate->IsActiveAndEnabled() &&
        (best == nullptr || candidate->Priority() >= best->Priority()))
      best = candidate.Get();
  }
  return best;
}

CameraPose CameraDirector::TargetPose(const Camera& camera) const {
  return live_ ? live_->Pose(camera.FieldOfView()) : camera.OwnPose();
}

CameraPose CameraDirector::ViewOf(const Camera& camera) const {
  if (camera_.Get() != &camera) return camera.OwnPose();
  const CameraPose target = TargetPose(camera);
  // Also guards the division below, since blending requires a duration above zero.
  if (!IsBlending()) return target;
  const float x = std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
  // Smoothstep, flat at both ends: x = 0.25 gives 0.0625 * 2.5 = 0.156, and x = 0.5 gives 0.5.
  const float w = x * x * (3.0f - 2.0f * x);
  return {glm::mix(from_.position, target.position, w),
          glm::slerp(from_.rotation, target.rotation, w),
          from_.fieldOfView + (target.fieldOfView - from_.fieldOfView) * w};
}

void CameraDirector::Render() {
  elapsed_ += Time::UnscaledDelta();
  VirtualCamera* best = Best();
  // A live camera that was destroyed counts as a change too: the view goes back to the camera.
  if (best != live_.Get() || (best == nullptr && hasLive_)) {
    Camera* main = Camera::Main();
    // The blend starts from whatever the camera showed, even halfway through another blend.
    if (main != nullptr) from_ = camera_.Get() == main ? shown_ : main->OwnPose();
    // When handing back, the old camera may already be destroyed, so its blend time comes from the
    // copy saved when it went live.
    duration_ = best != nullptr ? best->BlendTime() : liveBlendTime_;
    elapsed_ = 0.0f;
    live_ = best;
    hasLive_ = best != nullptr;
    liveBlendTime_ = best != nullptr ? best->BlendTime() : 0.0f;
    camera_ = main;
  } else if (!camera_ && live_) {
    // The camera came after its virtual camera: it takes the view at once.
    camera_ = Camera::Main();
    // A zero duration ends blending, so ViewOf returns the target directly.
    duration_ = 0.0f;
  }
  if (camera_) shown_ = ViewOf(*camera_);
}

}  // namespace engine::render

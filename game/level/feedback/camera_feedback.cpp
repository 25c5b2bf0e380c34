#include "game/level/feedback/camera_feedback.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/core/hub/hub.h"

namespace Feedback {

using Data::Hub;

namespace {

// Smooth noise in [-1, 1] from a few incommensurate waves: no random numbers are drawn.
float Wave(float t, float seed) {
  return (std::sin(t * 17.0f + seed) * 0.5f + std::sin(t * 31.0f + seed * 2.3f) * 0.3f +
          std::sin(t * 53.0f + seed * 4.1f) * 0.2f);
}

}  // namespace

void CameraFeedback::Describe(engine::assets::TypeDescription<CameraFeedback>& d) {
  d.Field("_attackTrauma", &CameraFeedback::_attackTrauma)
      .Field("_killTrauma", &CameraFeedback::_killTrauma)
      .Field("_traumaDecay", &CameraFeedback::_traumaDecay)
      .Field("_shakeDistance", &CameraFeedback::_shakeDistance)
      .Field("_shakeAngle", &CameraFeedback::_shakeAngle)
      .Field("_arrivalDip", &CameraFeedback::_arrivalDip)
      .Field("_arrivalSeconds", &CameraFeedback::_arrivalSeconds)
      .Field("_rideSeconds", &CameraFeedback::_rideSeconds);
}

void CameraFeedback::Awake() {
  BindToLifetime(Hub::EnemyAttack.Subscribe([this] { AddTrauma(_attackTrauma); }));
  BindToLifetime(Hub::EnemyDied.Subscribe([this](auto) { AddTrauma(_killTrauma); }));
  BindToLifetime(Hub::LevelStarted.Subscribe([this] { playing_ = true; }));
  const auto ended = [this] { playing_ = false; };
  BindToLifetime(Hub::LevelFailed.Subscribe(ended));
  BindToLifetime(Hub::LevelComplete.Subscribe(ended));
  BindToLifetime(Hub::Cleanup.Subscribe(ended));
}

void CameraFeedback::OnDisable() {
  trauma_ = 0.0f;
  arrival_ = 0.0f;
  if (engine::render::Camera* camera = engine::render::Camera::Main())
    camera->SetPictureNudge(engine::Vector3(0.0f), engine::IdentityRotation);
}

void CameraFeedback::AddTrauma(float amount) {
  trauma_ = std::clamp(trauma_ + amount, 0.0f, 1.0f);
}

bool CameraFeedback::Arrived(const engine::Vector3& position, float dt) {
  const std::optional<engine::Vector3> last = lastPosition_;
  lastPosition_ = position;
  if (!last || dt <= 0.0f) return false;
  const float speed = glm::distance(position, *last) / dt;
  constexpr float kRest = 0.1f;      // m/s
  constexpr float kPace = 0.6f;      // from a slow walk
  constexpr float kTooFast = 20.0f;  // a jump, not a ride
  if (speed >= kTooFast) {
    riding_ = 0.0f;
  } else if (speed >= kPace) {
    riding_ += dt;
  } else if (speed < kRest) {
    const bool rode = riding_ >= _rideSeconds;
    riding_ = 0.0f;
    return rode;
  }
  return false;
}

void CameraFeedback::LateUpdate() {
  const float dt = engine::Time::UnscaledDelta();
  clock_ += dt;
  trauma_ = std::max(0.0f, trauma_ - _traumaDecay * dt);
  arrival_ = _arrivalSeconds > 0.0f ? std::max(0.0f, arrival_ - dt / _arrivalSeconds) : 0.0f;
  engine::render::Camera* camera = engine::render::Camera::Main();
  if (camera == nullptr) return;
  if (Arrived(camera->ViewPose().position, dt) && playing_) arrival_ = 1.0f;
  const float shake = trauma_ * trauma_;
  // A dip that rises fast and settles slowly: 0 at arrival, deepest a third of the way in.
  const float p = 1.0f - arrival_;
  const float dip = arrival_ > 0.0f ? std::sin(glm::pi<float>() * std::sqrt(p)) * arrival_ : 0.0f;
  const engine::Vector3 offset(Wave(clock_, 1.0f) * _shakeDistance * shake,
                               Wave(clock_, 2.0f) * _shakeDistance * shake - dip * _arrivalDip,
                               0.0f);
  const engine::Vector3 angles(Wave(clock_, 3.0f) * _shakeAngle * shake + dip * 1.5f,
                               Wave(clock_, 4.0f) * _shakeAngle * shake,
                               Wave(clock_, 5.0f) * _shakeAngle * shake * 0.5f);
  camera->SetPictureNudge(offset, engine::Euler(angles));
}

}  // namespace Feedback

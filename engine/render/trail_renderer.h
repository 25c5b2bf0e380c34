#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/render/strip_renderer.h"

namespace engine::render {

// A ribbon left behind by its moving object: after the frame's movement (in the late callbacks)
// it adds the object's position as a new point once it has moved `minVertexDistance` from the
// last one, while emitting, and drops points older than `time` seconds of game time.
class TrailRenderer final : public StripRenderer, public LateFrameUpdate {
 public:
  // Content fields: those of every strip, and "time", "minVertexDistance", "emitting".
  static void Describe(assets::TypeDescription<TrailRenderer>& d);

  float Time() const noexcept { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float MinVertexDistance() const noexcept { return minVertexDistance_; }
  void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
  bool Emitting() const noexcept { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }

  // Points from the oldest to the newest.
  int PositionCount() const noexcept { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;
  // Forgets every point (a pooled projectile does it when it is handed out again).
  void Clear() { points_.clear(); }
  // Makes room for a trail of a point every frame for its whole time at 60 frames a second, as
  // waking does. An owner calls it at load for a trail that wakes only when first shown.
  void ReservePoints();

  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnDisable() override { Clear(); }

 private:
  struct Point {
    Vector3 position;
    float born;
  };

  std::vector<Point> points_;
  float time_ = 5.0f;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
};

}  // namespace engine::render

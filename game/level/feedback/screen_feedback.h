#pragma once

#include <optional>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/image.h"

namespace Feedback {

// What the screen itself says about the game, over the 3D view and under the prompt:
// - an enemy's attack on the player flashes the screen's edges (`_edges`, in `_dangerColor`),
//   fading over `_dangerSeconds`;
// - a level that ends dims the view (`_cover`) to `_endDim` after `_dimDelay` seconds, and the
//   moment the next level is asked for (the old one is cleaned up) the cover is black, so the
//   frames in which one level is gone and the next not yet built are never seen; the new level
//   fades in over `_fadeInSeconds` once built.
// It runs on unscaled time, reads the hub and touches nothing the game plays by.
class ScreenFeedback final : public engine::Component, public engine::FrameUpdate {
 public:
  static void Describe(engine::assets::TypeDescription<ScreenFeedback>& d);

  // 0 (clear) to 1 (in full), as drawn.
  float Danger() const noexcept { return danger_; }
  float Cover() const noexcept { return cover_; }

  void Update() override;

 protected:
  void Awake() override;

 private:
  void CoverAt(float target, float seconds);
  void Apply();

  engine::Ref<engine::ui::Image> _edges;
  engine::Ref<engine::ui::Image> _cover;
  engine::Color _dangerColor{0.9f, 0.05f, 0.02f, 0.85f};
  float _dangerSeconds = 0.8f;
  float _endDim = 0.45f;
  float _dimDelay = 1.0f;
  float _dimSeconds = 1.2f;
  float _fadeInSeconds = 0.5f;

  float danger_ = 0.0f;
  float cover_ = 0.0f;
  float coverTarget_ = 0.0f;
  float coverSpeed_ = 0.0f;     // alpha per second
  std::optional<float> dimIn_;  // seconds until the end of a level dims the view
  bool building_ = false;       // a level is being built under the black cover
};

}  // namespace Feedback

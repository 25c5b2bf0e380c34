#include "engine/app/sdl/splash_overlay.h"

#include <algorithm>
#include <optional>

#include "engine/math/color.h"

namespace engine::app::sdl {

void SplashOverlay::Begin(World& world, std::string title) {
  splash_ = &StartupSplash::Begin(world);
  title_ = std::move(title);
  elapsed_ = 0.0f;
}

void SplashOverlay::Advance(float seconds) {
  if (splash_ == nullptr) return;
  elapsed_ += seconds;
  if (elapsed_ < kSeconds) return;
  splash_->Finish();
  splash_ = nullptr;
}

void SplashOverlay::Draw(ui::gl::UiCollector& collector, ui::gl::UiDrawList& list,
                         Vector2 pixels) const {
  if (splash_ == nullptr) return;
  constexpr float kFadeFrom = kSeconds * 0.75f;
  const float alpha =
      std::clamp(1.0f - (elapsed_ - kFadeFrom) / (kSeconds - kFadeFrom), 0.0f, 1.0f);
  const ui::Rect screen{{0.0f, 0.0f}, pixels};
  list.Use({}, std::nullopt);
  list.Quad(screen, {0, 0}, {1, 1}, {0.08f, 0.06f, 0.16f, alpha});
  ui::text::TextSettings label;
  label.pixelSize = std::max(32.0f, pixels.y * 0.07f);
  collector.AddText(title_, screen, label, {1.0f, 0.92f, 0.55f, alpha}, list);
}

}  // namespace engine::app::sdl

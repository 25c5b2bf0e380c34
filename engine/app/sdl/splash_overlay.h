#pragma once

#include <string>

#include "engine/app/startup_splash.h"
#include "engine/math/math.h"
#include "engine/ui/gl/ui_collector.h"
#include "engine/ui/gl/ui_draw_list.h"

namespace engine {
class World;
}

namespace engine::app::sdl {

// The window's start-up splash: the game's name on a dark screen over the first `kSeconds` of
// play, fading out over its last quarter. The game runs beneath it; once its time is up the
// app's splash query (`StartupSplash`) answers true.
class SplashOverlay {
 public:
  static constexpr float kSeconds = 1.0f;

  // Starts showing `title` over `world` (which outlives the run).
  void Begin(World& world, std::string title);
  // The frame's seconds have passed; ends the splash when its time is up.
  void Advance(float seconds);
  bool Showing() const noexcept { return splash_ != nullptr; }
  void Draw(ui::gl::UiCollector& collector, ui::gl::UiDrawList& list, Vector2 pixels) const;

 private:
  StartupSplash* splash_ = nullptr;
  std::string title_;
  float elapsed_ = 0.0f;
};

}  // namespace engine::app::sdl

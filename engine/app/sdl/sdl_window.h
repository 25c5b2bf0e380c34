#pragma once

#include <memory>
#include <string>

#include "engine/core/result.h"
#include "engine/math/math.h"

struct SDL_Window;

namespace engine::app::sdl {

struct WindowSettings {
  // In the desktop's points; a high-DPI screen gives more pixels.
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  // Wait for the screen's refresh between frames.
  bool vsync = true;
  // SDL's drivers that show nothing (`offscreen`, `dummy`) count as a display only when asked
  // for: by this (a screenshot needs no screen) or by the user setting SDL_VIDEODRIVER.
  bool acceptInvisible = false;
  std::string title = "spellpath";
};

// A resizable window with an OpenGL 3.3 core context, current on this thread, and the engine's
// OpenGL functions loaded from it. Closing it (the destructor) ends SDL's video.
class SdlWindow {
 public:
  // Fails, saying what failed, when there is no display or no suitable OpenGL.
  static Result<std::unique_ptr<SdlWindow>> Open(const WindowSettings& settings);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  SDL_Window* Get() const noexcept { return window_; }
  void* Context() const noexcept { return context_; }
  Vector2 PointSize() const;
  Vector2 PixelSize() const;
  // The OpenGL implementation, such as "Mesa llvmpipe ... 4.5 (Core Profile)".
  const std::string& Renderer() const noexcept { return renderer_; }
  // What the window's display reports, 0 when it does not know.
  double RefreshRate() const;
  // Whether the driver accepted waiting for the display's refresh on swap.
  bool Vsync() const noexcept { return vsync_; }
  void Swap();

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::string renderer_;
  bool vsync_ = false;
};

}  // namespace engine::app::sdl

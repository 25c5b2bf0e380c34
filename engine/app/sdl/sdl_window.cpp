#include "engine/app/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/quiet_stderr.h"
#include "engine/render/gl/gl_api.h"

namespace engine::app::sdl {

namespace {
void* GetProc(const char* name) {
  return SDL_GL_GetProcAddress(name);
}

bool Invisible(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}

bool DriverChosenByUser() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  return chosen != nullptr && *chosen != '\0';
}
}  // namespace

Result<std::unique_ptr<SdlWindow>> SdlWindow::Open(const WindowSettings& settings) {
  // The game ends on SIGINT and SIGTERM by its own handlers.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  int started = 0;
  {
    // The window systems SDL probes print their own complaints when they find no display.
    const QuietStderr quiet;
    started = SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  if (started != 0) return Failure{std::string("no display: ") + SDL_GetError()};
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && Invisible(driver) && !settings.acceptInvisible &&
      !DriverChosenByUser()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Failure{std::string("no display: only SDL's '") + driver + "' video driver came up"};
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
  if (w->window_ == nullptr)
    return Failure{std::string("the window could not be made: ") + SDL_GetError()};
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (w->context_ == nullptr)
    return Failure{std::string("no OpenGL 3.3 core context: ") + SDL_GetError()};
  const std::string missing = render::gl::LoadFunctions(&GetProc);
  if (!missing.empty()) return Failure{"the OpenGL context lacks " + missing};
  w->vsync_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!w->vsync_) SDL_GL_SetSwapInterval(0);
  const auto* renderer = render::gl::glGetString(GL_RENDERER);
  const auto* version = render::gl::glGetString(GL_VERSION);
  w->renderer_ = std::string(renderer != nullptr ? reinterpret_cast<const char*>(renderer) : "?") +
                 ", OpenGL " + (version != nullptr ? reinterpret_cast<const char*>(version) : "?");
  return w;
}

SdlWindow::~SdlWindow() {
  // The context goes before the window it was made for, and the video subsystem last.
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 SdlWindow::PointSize() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlWindow::PixelSize() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

double SdlWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0.0;
  return mode.refresh_rate;
}

void SdlWindow::Swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine::app::sdl

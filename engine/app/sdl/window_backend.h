#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/frame_figures.h"
#include "engine/app/sdl/sdl_input.h"
#include "engine/app/sdl/sdl_window.h"
#include "engine/app/sdl/splash_overlay.h"
#include "engine/app/startup_hooks.h"
#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/image_file.h"
#include "engine/render/gl/scene_collector.h"
#include "engine/render/gl/scene_renderer.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/ui/gl/ui_collector.h"
#include "engine/ui/gl/ui_draw_list.h"
#include "engine/ui/gl/ui_renderer.h"
#include "engine/ui/text/font_library.h"

namespace engine {
class World;
}

namespace engine::app {
class App;
}

namespace engine::app::sdl {

class DebugConsole;

struct RunSettings {
  // Stop after this many frames, each a fixed 1/60 s of game time (so that a run with one seed
  // shows the same every time); without it the window runs until closed, on the real clock.
  std::optional<std::int64_t> frames;
  // Write the last frame's picture here as PNG.
  std::optional<std::filesystem::path> screenshot;
  // Show the start-up splash over the first second of play.
  bool splash = true;
  // A run played by a bot or a script: every frame is a fixed 1/60 s even without `frames`, and
  // the mouse and touch screen are not fingers (keys still pause and show the console).
  // Its pixels are then those of the headless screen, whatever the window's size (drawn scaled
  // to the window), so that it plays exactly as headless.
  bool scripted = false;
  // Called before each frame is stepped, once the screen has its size.
  std::function<void()> beforeFrame;
  // Checked before each frame: true ends the run.
  std::function<bool()> done;
};

struct RunResult {
  std::int64_t frames = 0;
  bool screenshotWritten = false;
  std::string error;  // why the screenshot was not written
};

// Runs an app in a window: SDL's events become fingers, the window's focus and minimising
// become the app's focus and pause notifications, and every frame the world and its interface
// are drawn with OpenGL, with the debug console on top in development builds.
//
// A run on the real clock is paced (see `FramePacer`): at the display's refresh rate, and at a
// few frames a second while paused, minimised or unfocused (unless the debug console is open).
// Runs of a set number of frames go as fast as they can.
//
// Escape pauses the game (no frames are stepped; the picture stays, dimmed) and resumes it,
// raising the pause notification each way; so does minimising the window. Closing the window,
// SIGINT or SIGTERM end the run after the frame, raising the pause notification so that the
// profile is saved.
class WindowBackend {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  // Fails, saying what failed, when no window with OpenGL 3.3 can be made here.
  static Result<std::unique_ptr<WindowBackend>> Open(const WindowSettings& settings);
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;
  ~WindowBackend();

  // Makes the world's audio system with the sound card (or silence when it has none) as soon as
  // the world exists, before anything in the main scene plays. Add it before booting the app.
  static void AddStartupHooks(StartupHooks& hooks);

  RunResult Run(App& app, const RunSettings& settings);

  // The parts of a frame, for tests and benchmarks: the screen's size to the input system and
  // every active camera; the world and its interface drawn into the back buffer; the back
  // buffer read back (rows from the top).
  void SyncScreen(World& world);
  FrameFigures Draw(World& world);
  render::gl::Image ReadPixels() const;
  // Waits until the drawing is done.
  void Finish() const;

  SdlWindow& Window() noexcept { return *window_; }
  void SetRenderFeatures(const render::gl::RenderFeatures& features) {
    sceneRenderer_->SetFeatures(features);
    overlayRenderer_->SetFeatures(features);
  }
  // What the main camera drew in the last `Draw`.
  const render::gl::DrawList& LastDrawList() const noexcept { return drawList_; }

 private:
  explicit WindowBackend(std::unique_ptr<SdlWindow> window);
  void HandleEvents(App& app, bool pointer, bool& quit);
  void TogglePause();
  // The screen the game sees: the window's pixels, or the headless screen's in a scripted run.
  Vector2 GameScreen() const;
  // The overlay cameras over the interface, lowest draw order first.
  void DrawOverlays(World& world, render::gl::DrawStats& stats);

  std::unique_ptr<SdlWindow> window_;
  render::gl::TextureCache textures_;
  ui::text::FontLibrary fonts_;
  render::gl::SceneCollector sceneCollector_;
  ui::gl::UiCollector uiCollector_;
  std::unique_ptr<render::gl::SceneRenderer> sceneRenderer_;
  // Overlays draw through pictures of their own size, so that the main view's are not remade
  // every frame.
  std::unique_ptr<render::gl::SceneRenderer> overlayRenderer_;
  render::gl::DrawList overlayList_;
  std::vector<const render::Camera*> overlays_;
  std::unique_ptr<ui::gl::UiRenderer> uiRenderer_;
  render::gl::DrawList drawList_;
  ui::gl::UiDrawList uiList_;
  SdlInput input_;
  SplashOverlay splash_;
  std::string title_;
  // Only development builds make one; the deleter comes with it.
  std::unique_ptr<DebugConsole, void (*)(DebugConsole*)> console_{nullptr, nullptr};
  bool paused_ = false;
  bool minimised_ = false;
  bool focused_ = true;
  bool headlessScreen_ = false;
};

}  // namespace engine::app::sdl

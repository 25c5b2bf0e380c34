#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/startup_hooks.h"
#include "engine/app/web/web_input.h"
#include "engine/core/result.h"
#include "engine/render/gl/draw_list.h"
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

namespace engine::app::web {

struct RunSettings {
  // Stop after this many frames, each a fixed 1/60 s of game time; without it the page plays
  // on the browser's clock until it is closed.
  std::optional<std::int64_t> frames;
  // A run played by a bot or a script: fixed 1/60 s frames, the headless screen's pixels (drawn
  // scaled to the canvas) so that it plays exactly as headless, and the page's touches are not
  // fingers.
  bool scripted = false;
  // Called before each frame is stepped, once the screen has its size.
  std::function<void()> beforeFrame;
  // Checked before each frame: true ends the run.
  std::function<bool()> done;
  // Called once when the run has ended, with the frames it stepped.
  std::function<void(std::int64_t frames)> ended;
};

// Runs an app in a browser page: the canvas (WebGL 2) draws the world and its interface, the
// page's touches and mouse become fingers, and the page going out of sight or losing focus
// becomes the app's pause and focus notifications, as a phone sends an app to the background:
// the profile saves, the fingers are released, and no frame is stepped until it is back.
//
// Frames follow the browser's animation frames. On the browser's clock each one steps the world
// by the time since the last (at most a tenth of a second, so a page that was slow does not
// jump). Runs of fixed frames step as many 1/60 s frames as fit in a few milliseconds per
// animation frame, so that a bot's run goes faster than real time, and draw once.
class WebBackend {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  // Makes a WebGL 2 context on the page's canvas (`selector`) and the renderers; fails, saying
  // what failed, when the browser has no WebGL 2 or the renderers cannot draw on it.
  static Result<std::unique_ptr<WebBackend>> Open(const char* selector = "#canvas");
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;
  ~WebBackend();

  // Makes the world's audio system with the browser's sound output as soon as the world
  // exists. Add it before booting the app.
  static void AddStartupHooks(StartupHooks& hooks);

  // Starts the run on the page's animation frames and returns at once; the app and the backend
  // must live until it has ended (a page's run ends only with `frames` or `done`).
  void Start(App& app, RunSettings settings);

  std::int64_t Frames() const noexcept { return frames_; }
  bool Hidden() const noexcept { return hidden_; }

 private:
  explicit WebBackend(std::string selector);
  void ListenToPage();
  // One animation frame; false ends the loop.
  bool AnimationFrame(double milliseconds);
  void SyncScreen(World& world);
  void Draw(World& world);
  void End();
  void SetHidden(bool hidden);
  void SetFocus(bool focused);

  std::string selector_;
  render::gl::TextureCache textures_;
  ui::text::FontLibrary fonts_;
  render::gl::SceneCollector sceneCollector_;
  ui::gl::UiCollector uiCollector_;
  std::unique_ptr<render::gl::SceneRenderer> sceneRenderer_;
  std::unique_ptr<ui::gl::UiRenderer> uiRenderer_;
  render::gl::DrawList drawList_;
  ui::gl::UiDrawList uiList_;
  WebInput input_;
  App* app_ = nullptr;
  RunSettings settings_;
  Vector2 canvasPixels_{1.0f};
  Vector2 canvasCss_{1.0f};
  std::int64_t frames_ = 0;
  double lastMilliseconds_ = -1.0;
  bool hidden_ = false;
  bool focused_ = true;
  bool ended_ = false;
  bool firstFrameShown_ = false;
};

}  // namespace engine::app::web

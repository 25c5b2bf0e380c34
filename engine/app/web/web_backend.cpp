#include "engine/app/web/web_backend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cstdio>

#include "engine/app/app.h"
#include "engine/app/web/web_audio_device.h"
#include "engine/assets/asset_database.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_api.h"
#include "engine/services/app_events.h"

namespace engine::app::web {

namespace {

using services::AppEvents;

// How long one animation frame of a fixed-frame run may spend stepping before it draws.
constexpr double kStepBudgetMilliseconds = 12.0;
// The longest step on the browser's clock: a page that stalled does not jump ahead.
constexpr float kLongestStep = 0.1f;

void SetCameraSizes(const Transform& t, int width, int height) {
  if (!t.GetGameObject().ActiveInHierarchy()) return;
  if (auto* camera = t.GetGameObject().GetComponent<render::Camera>()) {
    camera->SetPixelSize(width, height);
    camera->SetPixelLeft(0);
  }
  for (const Transform* child : t.Children())
    SetCameraSizes(*child, width, height);
}

void* GetProc(const char* name) {
  return emscripten_webgl_get_proc_address(name);
}

WebBackend& Of(void* userData) {
  return *static_cast<WebBackend*>(userData);
}

Vector2 At(long x, long y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

WebBackend::WebBackend(std::string selector)
    : selector_(std::move(selector)),
      textures_(assets::AssetDatabase::Default().Root()),
      fonts_(assets::AssetDatabase::Default().Root()),
      sceneCollector_(assets::AssetDatabase::Default()),
      uiCollector_(fonts_, [this](const render::Texture* t) { return textures_.SizeOf(t); }) {}

WebBackend::~WebBackend() = default;

Result<std::unique_ptr<WebBackend>> WebBackend::Open(const char* selector) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector, &attributes);
  if (context <= 0)
    return Failure{std::string("this browser gives the canvas ") + selector + " no WebGL 2"};
  emscripten_webgl_make_context_current(context);
  // The scene is lit in floating-point pictures, which WebGL 2 draws into only with this.
  if (!emscripten_webgl_enable_extension(context, "EXT_color_buffer_float"))
    return Failure{
        "this browser's WebGL 2 cannot draw into floating-point pictures "
        "(EXT_color_buffer_float)"};
  const std::string missing =
      render::gl::LoadFunctions(&GetProc, render::gl::ShadingLanguage::GlslEs300);
  if (!missing.empty()) return Failure{"this browser's WebGL 2 lacks " + missing};
  std::unique_ptr<WebBackend> backend(new WebBackend(selector));
  std::string error;
  backend->sceneRenderer_ = render::gl::SceneRenderer::Create(backend->textures_, error);
  if (backend->sceneRenderer_ == nullptr) return Failure{error};
  backend->uiRenderer_ = ui::gl::UiRenderer::Create(backend->textures_, error);
  if (backend->uiRenderer_ == nullptr) return Failure{error};
  return backend;
}

void WebBackend::AddStartupHooks(StartupHooks& hooks) {
  hooks.worldCreated.insert(hooks.worldCreated.begin(), [](World& world) {
    world.AddSystem(std::make_unique<audio::AudioSystem>(std::make_unique<WebAudioDevice>()));
  });
}

void WebBackend::Start(App& app, RunSettings settings) {
  app_ = &app;
  settings_ = std::move(settings);
  ListenToPage();
  emscripten_request_animation_frame_loop(
      [](double milliseconds, void* self) -> EM_BOOL {
        return Of(self).AnimationFrame(milliseconds) ? EM_TRUE : EM_FALSE;
      },
      this);
}

void WebBackend::ListenToPage() {
  const char* canvas = selector_.c_str();
  const auto touch = [](int type, const EmscriptenTouchEvent* event, void* self) -> EM_BOOL {
    WebBackend& backend = Of(self);
    if (backend.settings_.scripted || backend.hidden_ || backend.ended_) return EM_TRUE;
    input::InputSystem& input = input::InputSystem::For(backend.app_->GetWorld());
    for (int i = 0; i < event->numTouches; ++i) {
      const EmscriptenTouchPoint& point = event->touches[i];
      if (!point.isChanged) continue;
      const Vector2 at = At(point.targetX, point.targetY);
      switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
          backend.input_.TouchStart(point.identifier, at, input);
          break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
          backend.input_.TouchMove(point.identifier, at, input);
          break;
        default:
          backend.input_.TouchEnd(point.identifier, at, type == EMSCRIPTEN_EVENT_TOUCHCANCEL,
                                  input);
          break;
      }
    }
    // Handled: the browser neither scrolls nor makes up mouse events from the touch.
    return EM_TRUE;
  };
  emscripten_set_touchstart_callback(canvas, this, EM_FALSE, touch);
  emscripten_set_touchmove_callback(canvas, this, EM_FALSE, touch);
  emscripten_set_touchend_callback(canvas, this, EM_FALSE, touch);
  emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, touch);

  const auto mouse = [](int type, const EmscriptenMouseEvent* event, void* self) -> EM_BOOL {
    WebBackend& backend = Of(self);
    if (backend.settings_.scripted || backend.hidden_ || backend.ended_) return EM_TRUE;
    input::InputSystem& input = input::InputSystem::For(backend.app_->GetWorld());
    const Vector2 at = At(event->targetX, event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0)
      backend.input_.MouseDown(at, input);
    else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
      backend.input_.MouseMove(at, input);
    else if ((type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0) ||
             type == EMSCRIPTEN_EVENT_MOUSELEAVE)
      backend.input_.MouseUp(at, input);
    return EM_TRUE;
  };
  emscripten_set_mousedown_callback(canvas, this, EM_FALSE, mouse);
  emscripten_set_mousemove_callback(canvas, this, EM_FALSE, mouse);
  emscripten_set_mouseup_callback(canvas, this, EM_FALSE, mouse);
  emscripten_set_mouseleave_callback(canvas, this, EM_FALSE, mouse);

  emscripten_set_visibilitychange_callback(
      this, EM_FALSE, [](int, const EmscriptenVisibilityChangeEvent* event, void* self) -> EM_BOOL {
        Of(self).SetHidden(event->hidden != 0);
        return EM_FALSE;
      });
  const auto focus = [](int type, const EmscriptenFocusEvent*, void* self) -> EM_BOOL {
    Of(self).SetFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
  };
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, focus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, focus);
  // Closing or leaving the page pauses the game, which saves the profile.
  emscripten_set_beforeunload_callback(this, [](int, const void*, void* self) -> const char* {
    if (!Of(self).ended_) AppEvents::RaisePause(true);
    return nullptr;
  });
}

void WebBackend::SetHidden(bool hidden) {
  if (hidden == hidden_ || ended_) return;
  hidden_ = hidden;
  if (hidden) {
    input_.CancelAll(input::InputSystem::For(app_->GetWorld()));
    SetFocus(false);
    AppEvents::RaisePause(true);
  } else {
    AppEvents::RaisePause(false);
    SetFocus(true);
    // The time out of sight is not played.
    lastMilliseconds_ = -1.0;
  }
}

void WebBackend::SetFocus(bool focused) {
  if (focused == focused_ || ended_) return;
  focused_ = focused;
  if (!focused) input_.CancelAll(input::InputSystem::For(app_->GetWorld()));
  AppEvents::RaiseFocus(focused);
}

void WebBackend::SyncScreen(World& world) {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = std::max(1, static_cast<int>(cssWidth * ratio + 0.5));
  const int height = std::max(1, static_cast<int>(cssHeight * ratio + 0.5));
  if (width != static_cast<int>(canvasPixels_.x) || height != static_cast<int>(canvasPixels_.y))
    emscripten_set_canvas_element_size(selector_.c_str(), width, height);
  canvasPixels_ = {static_cast<float>(width), static_cast<float>(height)};
  canvasCss_ = {static_cast<float>(cssWidth), static_cast<float>(cssHeight)};
  const Vector2 screen =
      settings_.scripted ? input::InputSystem::kDefaultScreenSize : canvasPixels_;
  input_.SetView(canvasCss_, screen);
  input::InputSystem::For(world).SetScreenSize(screen);
  for (const auto& scene : world.Scenes()) {
    for (const GameObject* root : scene->RootObjects())
      SetCameraSizes(root->GetTransform(), static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
}

void WebBackend::Draw(World& world) {
  const int w = static_cast<int>(canvasPixels_.x);
  const int h = static_cast<int>(canvasPixels_.y);
  render::gl::DrawStats stats;
  sceneCollector_.Collect(world, drawList_);
  sceneRenderer_->Draw(drawList_, w, h, stats, 0);
  uiCollector_.Collect(world, uiList_);
  const Vector2 layout =
      settings_.scripted ? input::InputSystem::kDefaultScreenSize : canvasPixels_;
  uiRenderer_->Draw(uiList_, w, h, stats, layout);
}

bool WebBackend::AnimationFrame(double milliseconds) {
  if (ended_) return false;
  World& world = app_->GetWorld();
  if (hidden_) return true;
  SyncScreen(world);
  const bool fixed = settings_.frames.has_value() || settings_.scripted;
  const auto finished = [this] {
    return (settings_.frames && frames_ >= *settings_.frames) ||
           (settings_.done && settings_.done());
  };
  if (fixed) {
    const double start = emscripten_get_now();
    do {
      if (finished()) break;
      if (settings_.beforeFrame) settings_.beforeFrame();
      app_->Frame(kFixedStep);
      ++frames_;
    } while (emscripten_get_now() - start < kStepBudgetMilliseconds);
  } else if (!finished()) {
    const float elapsed =
        lastMilliseconds_ < 0.0
            ? kFixedStep
            : std::clamp(static_cast<float>((milliseconds - lastMilliseconds_) / 1000.0), 0.0f,
                         kLongestStep);
    if (settings_.beforeFrame) settings_.beforeFrame();
    app_->Frame(elapsed);
    ++frames_;
  }
  lastMilliseconds_ = milliseconds;
  Draw(world);
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    // The time since the page began to load (the browser's navigation start).
    std::printf("spellpath: first frame drawn %.0f ms after the page began to load\n",
                emscripten_get_now());
  }
  if (finished()) {
    End();
    return false;
  }
  return true;
}

void WebBackend::End() {
  ended_ = true;
  input_.CancelAll(input::InputSystem::For(app_->GetWorld()));
  AppEvents::RaisePause(true);
  if (settings_.ended) settings_.ended(frames_);
}

}  // namespace engine::app::web

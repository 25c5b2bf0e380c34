#include "engine/app/sdl/window_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "engine/app/app.h"
#include "engine/app/sdl/frame_pacer.h"
#include "engine/assets/asset_database.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_api.h"
#include "engine/services/address_opener.h"
#include "engine/services/app_events.h"
#include "engine/services/exit_request.h"

#ifdef SPELLPATH_DEBUG_CONSOLE
#include "engine/app/sdl/console/debug_console.h"
#endif

namespace engine::app::sdl {

namespace {

// SDL hands the address to the system's opener as one argument, never through a shell.
Result<void> OpenWithSystem(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) return Failure{SDL_GetError()};
  return {};
}

using services::AppEvents;

// The widest shape the 3D view takes, width over height: a phone held upright.
constexpr int kViewAspectWidth = 9;
constexpr int kViewAspectHeight = 16;

// Where the 3D view is drawn on a screen of `pixels`: all of it, unless the screen is wider than
// a phone held upright, when the view keeps that shape in the middle with bars beside it (the
// interface still covers the whole screen). A scripted run keeps the headless screen's cameras
// and layout, its whole picture drawn in that area.
struct ViewArea {
  int left = 0;
  int width = 1;
  int height = 1;
};

ViewArea Whole(Vector2 pixels) {
  return {0, std::max(1, static_cast<int>(pixels.x)), std::max(1, static_cast<int>(pixels.y))};
}

ViewArea Letterboxed(Vector2 pixels) {
  ViewArea view = Whole(pixels);
  if (view.width * kViewAspectHeight <= view.height * kViewAspectWidth) return view;
  const int narrow = std::max(1, view.height * kViewAspectWidth / kViewAspectHeight);
  view.left = (view.width - narrow) / 2;
  view.width = narrow;
  return view;
}

// The 3D view's cameras get the view; overlays the area the interface is drawn over, so that
// their rectangles follow the interface's.
void SetCameraSizes(const Transform& t, const ViewArea& view, const ViewArea& interface) {
  if (!t.GetGameObject().ActiveInHierarchy()) return;
  if (auto* camera = t.GetGameObject().GetComponent<render::Camera>()) {
    const ViewArea& area = camera->IsOverlay() ? interface : view;
    camera->SetPixelSize(area.width, area.height);
    camera->SetPixelLeft(area.left);
  }
  for (const Transform* child : t.Children())
    SetCameraSizes(*child, view, interface);
}

void FindOverlays(const Transform& t, std::vector<const render::Camera*>& out) {
  if (!t.GetGameObject().ActiveInHierarchy()) return;
  for (const auto& component : t.GetGameObject().Components()) {
    const auto* camera = dynamic_cast<const render::Camera*>(component.get());
    if (camera != nullptr && camera->Enabled() && camera->IsOverlay()) out.push_back(camera);
  }
  for (const Transform* child : t.Children())
    FindOverlays(*child, out);
}

FramePacer::Clock SdlClock() {
  return {[] {
            return static_cast<double>(SDL_GetPerformanceCounter()) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
          },
          [](double seconds, bool idle) {
            // An idle window wakes at once for input, so that Escape resumes without a lag.
            if (idle)
              SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));
            else
              std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
          }};
}

bool IsPointerEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return true;
    default:
      return false;
  }
}

}  // namespace

// `window_` is declared first and so destroyed last: the context still exists while the renderers
// and caches go. The lambda holds `this`, which stays valid because the object can be neither
// copied nor moved.
WindowBackend::WindowBackend(std::unique_ptr<SdlWindow> window)
    : window_(std::move(window)),
      textures_(assets::AssetDatabase::Default().Root()),
      fonts_(assets::AssetDatabase::Default().Root()),
      sceneCollector_(assets::AssetDatabase::Default()),
      uiCollector_(fonts_, [this](const render::Texture* t) { return textures_.SizeOf(t); }) {}

WindowBackend::~WindowBackend() = default;

Result<std::unique_ptr<WindowBackend>> WindowBackend::Open(const WindowSettings& settings) {
  auto window = SdlWindow::Open(settings);
  if (!window) return Failure{window.Error()};
  std::unique_ptr<WindowBackend> backend(new WindowBackend(std::move(window).Value()));
  backend->title_ = settings.title;
  std::string error;
  backend->sceneRenderer_ = render::gl::SceneRenderer::Create(backend->textures_, error);
  if (backend->sceneRenderer_ == nullptr) return Failure{error};
  backend->uiRenderer_ = ui::gl::UiRenderer::Create(backend->textures_, error);
  if (backend->uiRenderer_ == nullptr) return Failure{error};
  return backend;
}

void WindowBackend::AddStartupHooks(StartupHooks& hooks) {
  // Put at the front of the list, so that hooks already added run when the audio system is there.
  hooks.worldCreated.insert(hooks.worldCreated.begin(), [](World& world) {
    world.AddSystem(std::make_unique<audio::AudioSystem>(audio::OpenDefaultAudioDevice()));
  });
}

Vector2 WindowBackend::GameScreen() const {
  return headlessScreen_ ? input::InputSystem::kDefaultScreenSize : window_->PixelSize();
}

void WindowBackend::SyncScreen(World& world) {
  const Vector2 pixels = GameScreen();
  input_.SetView(window_->PointSize(), pixels);
  input::InputSystem::For(world).SetScreenSize(pixels);
  const ViewArea view = headlessScreen_ ? Whole(pixels) : Letterboxed(pixels);
  const ViewArea interface = headlessScreen_ ? view : Whole(pixels);
  for (const auto& scene : world.Scenes()) {
    for (const GameObject* root : scene->RootObjects())
      SetCameraSizes(root->GetTransform(), view, interface);
  }
}

FrameFigures WindowBackend::Draw(World& world) {
  const Vector2 pixels = window_->PixelSize();
  const int w = std::max(1, static_cast<int>(pixels.x));
  const int h = std::max(1, static_cast<int>(pixels.y));
  render::gl::DrawStats stats;
  sceneCollector_.Collect(world, drawList_);
  const ViewArea view = Letterboxed(pixels);
  if (view.left > 0) {
    // The bars beside the view.
    render::gl::glBindFramebuffer(GL_FRAMEBUFFER, 0);
    render::gl::glViewport(0, 0, w, h);
    render::gl::glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    render::gl::glClear(GL_COLOR_BUFFER_BIT);
  }
  sceneRenderer_->Draw(drawList_, view.width, view.height, stats, view.left);
  uiCollector_.Collect(world, uiList_);
  const Vector2 layout = GameScreen();
  splash_.Draw(uiCollector_, uiList_, layout);
  if (paused_) {
    const ui::Rect screen{{0.0f, 0.0f}, layout};
    uiList_.Use({}, std::nullopt);
    uiList_.Quad(screen, {0, 0}, {1, 1}, {0.0f, 0.0f, 0.0f, 0.45f});
    ui::text::TextSettings label;
    label.pixelSize = std::max(24.0f, layout.y * 0.04f);
    uiCollector_.AddText("Paused\nEscape to play on", screen, label, Colors::White, uiList_);
  }
  if (headlessScreen_)
    uiRenderer_->Draw(uiList_, view.width, view.height, stats, layout, view.left);
  else
    uiRenderer_->Draw(uiList_, w, h, stats, layout);
  DrawOverlays(world, stats);
  return {0.0f, stats.drawCalls, stats.triangles};
}

void WindowBackend::DrawOverlays(World& world, render::gl::DrawStats& stats) {
  overlays_.clear();
  for (const auto& scene : world.Scenes()) {
    for (const GameObject* root : scene->RootObjects())
      FindOverlays(root->GetTransform(), overlays_);
  }
  std::stable_sort(overlays_.begin(), overlays_.end(),
                   [](const render::Camera* a, const render::Camera* b) {
                     return a->DrawOrder() < b->DrawOrder();
                   });
  for (std::size_t i = 0; i < overlays_.size(); ++i) {
    if (i == overlayRenderers_.size()) {
      std::string error;
      auto made = render::gl::SceneRenderer::Create(textures_, error);
      if (made == nullptr) {
        if (!reportedOverlays_)
          Log::Error("WindowBackend:: An overlay camera cannot be drawn (" + error +
                     "); the overlays beyond the first " + std::to_string(i) + " are left out.");
        reportedOverlays_ = true;
        return;
      }
      made->SetFeatures(sceneRenderer_->Features());
      overlayRenderers_.push_back(std::move(made));
    }
    const render::Camera& camera = *overlays_[i];
    sceneCollector_.Collect(world, camera, overlayList_);
    const Vector4 r = camera.PixelRect();
    overlayRenderers_[i]->Draw(overlayList_, static_cast<int>(r.z), static_cast<int>(r.w), stats,
                               static_cast<int>(r.x), static_cast<int>(r.y));
  }
}

// Call it after `Draw` and before the swap, since a swap leaves the back buffer's content
// undefined.
render::gl::Image WindowBackend::ReadPixels() const {
  const Vector2 pixels = window_->PixelSize();
  render::gl::Image image;
  image.size = {static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
  const auto row = static_cast<std::size_t>(image.size.width) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(image.size.height));
  render::gl::glReadBuffer(GL_BACK);
  render::gl::glPixelStorei(GL_PACK_ALIGNMENT, 1);
  render::gl::glReadPixels(0, 0, image.size.width, image.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                           bottomUp.data());
  image.pixels.resize(bottomUp.size());
  // OpenGL's first row is the bottom one, so the rows are copied in reverse: with a height of 3,
  // row 0 of the image comes from row 2.
  for (int y = 0; y < image.size.height; ++y) {
    std::copy_n(
        bottomUp.begin() +
            static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(image.size.height - 1 - y)),
        row, image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  // The picture is opaque, whatever the blending left in the alpha channel.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4)
    image.pixels[i] = 255;
  return image;
}

void WindowBackend::Finish() const {
  render::gl::glFinish();
}

void WindowBackend::TogglePause() {
  paused_ = !paused_;
  AppEvents::RaisePause(paused_);
}

void WindowBackend::HandleEvents(App& app, bool pointer, bool& quit) {
  input::InputSystem& input = input::InputSystem::For(app.GetWorld());
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
#ifdef SPELLPATH_DEBUG_CONSOLE
    if (console_ != nullptr && console_->Handle(event)) continue;
#endif
    if (event.type == SDL_QUIT) {
      quit = true;
      continue;
    }
    if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input_.CancelAll(input);
          focused_ = false;
          AppEvents::RaiseFocus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          AppEvents::RaiseFocus(true);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!minimised_ && !paused_) AppEvents::RaisePause(true);
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (minimised_ && !paused_) AppEvents::RaisePause(false);
          minimised_ = false;
          break;
        default:
          break;
      }
      continue;
    }
    if (!pointer && IsPointerEvent(event)) continue;
    switch (input_.Handle(event, input)) {
      case KeyCommand::TogglePause:
        TogglePause();
        break;
      case KeyCommand::ToggleConsole:
#ifdef SPELLPATH_DEBUG_CONSOLE
        if (console_ != nullptr) console_->Toggle();
#endif
        break;
      case KeyCommand::None:
        break;
    }
  }
}

RunResult WindowBackend::Run(App& app, const RunSettings& settings) {
#ifdef SPELLPATH_DEBUG_CONSOLE
  if (console_ == nullptr)
    console_ = {new DebugConsole(window_->Get(), window_->Context(), app.Options()),
                [](DebugConsole* c) { delete c; }};
#endif
  services::ExitRequest::InstallSignalHandlers();
  // A player's run opens addresses for real; a scripted one (a test, a replay) only records them.
  if (!settings.scripted) services::AddressOpener::SetHandler(&OpenWithSystem);
  RunResult result;
  headlessScreen_ = settings.scripted;
  World& world = app.GetWorld();
  const bool fixed = settings.frames.has_value() || settings.scripted;
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  std::optional<FramePacer> pacer;
  if (!fixed) pacer.emplace(SdlClock(), window_->RefreshRate(), window_->Vsync());
  bool quit = false;
  if (settings.splash) splash_.Begin(world, title_);
  while (!quit && !services::ExitRequest::Requested()) {
    if (settings.frames && result.frames >= *settings.frames) break;
    if (settings.done && settings.done()) break;
    HandleEvents(app, !settings.scripted, quit);
    if (quit) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto elapsed = static_cast<float>(static_cast<double>(now - last) / ticks);
    last = now;
    SyncScreen(world);
    if (minimised_ && pacer) {
      pacer->EndFrame(true);
      continue;
    }
    if (!paused_) {
      if (settings.beforeFrame) settings.beforeFrame();
      app.Frame(fixed ? kFixedStep : elapsed);
      splash_.Advance(fixed ? kFixedStep : elapsed);
    }
    [[maybe_unused]] FrameFigures figures = Draw(world);
    figures.frameMilliseconds = elapsed * 1000.0f;
    ++result.frames;
    const bool last_frame = settings.frames && result.frames == *settings.frames;
    if (last_frame && settings.screenshot) {
      const Result<void> written = render::gl::WritePng(*settings.screenshot, ReadPixels());
      result.screenshotWritten = written.Ok();
      if (!written) result.error = written.Error();
    }
    bool idle = paused_ || !focused_;
#ifdef SPELLPATH_DEBUG_CONSOLE
    if (console_ != nullptr) {
      console_->Record(figures);
      if (console_->Visible()) console_->Draw();
      // The console answers at full rate, paused or not.
      idle = idle && !console_->Visible();
    }
#endif
    window_->Swap();
    if (pacer) pacer->EndFrame(idle);
  }
  input_.CancelAll(input::InputSystem::For(world));
  AppEvents::RaisePause(true);
  services::AddressOpener::SetHandler({});
  if (settings.screenshot && !result.screenshotWritten && result.error.empty())
    result.error = "the run ended before its last frame";
  return result;
}

}  // namespace engine::app::sdl

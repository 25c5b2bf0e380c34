#pragma once

#include <SDL.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/app/frame_figures.h"
#include "engine/core/log.h"
#include "engine/services/debug_options.h"

namespace engine::app::sdl {

// The debug console of development builds, on Dear ImGui: the option set, a graph of frame
// times with the draw calls, and the log (it keeps the last messages while passing every one on
// to where they went before). Hidden until toggled. Made and used on the window's thread with
// its OpenGL context current.
class DebugConsole {
 public:
  static constexpr std::size_t kLogLines = 500;
  static constexpr std::size_t kFrames = 240;

  DebugConsole(SDL_Window* window, void* context, services::DebugOptionRegistry& options);
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;
  ~DebugConsole();

  // Lets the console see the event; true when it takes it (the pointer is over it, or it is
  // being typed into), so the game should not.
  bool Handle(const SDL_Event& event);
  void Toggle() { visible_ = !visible_; }
  bool Visible() const noexcept { return visible_; }
  void Record(const FrameFigures& figures);
  // Draws it over the frame, when visible.
  void Draw();

 private:
  void DrawOptions();
  void Edit(const services::DebugOption& option, const std::string& label);
  static void LogRefusal(const Result<void>& result);
  void DrawFrames();
  void DrawLog();

  services::DebugOptionRegistry* options_;
  LogSink previous_;
  std::deque<LogEntry> log_;
  std::vector<float> frames_;
  std::size_t nextFrame_ = 0;
  FrameFigures last_;
  bool visible_ = false;
  bool scrollToEnd_ = false;
};

}  // namespace engine::app::sdl

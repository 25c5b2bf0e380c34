#include "engine/app/sdl/console/debug_console.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::app::sdl {

DebugConsole::DebugConsole(SDL_Window* window, void* context,
                           services::DebugOptionRegistry& options)
    : options_(&options), frames_(kFrames, 0.0f) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing written beside the game
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window, context);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
    log_.push_back({level, std::string(message)});
    if (log_.size() > kLogLines) log_.pop_front();
    scrollToEnd_ = true;
    previous_(level, message);
  });
}

// The sink goes back first, so that nothing logs into a console being torn down. The two backends
// shut down before the context they live in.
DebugConsole::~DebugConsole() {
  Log::SetSink(previous_);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugConsole::Handle(const SDL_Event& event) {
  // ImGui gets the event even while the console is hidden, so its idea of held keys and the
  // pointer is current when the window opens.
  ImGui_ImplSDL2_ProcessEvent(&event);
  if (!visible_) return false;
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

void DebugConsole::Record(const FrameFigures& figures) {
  last_ = figures;
  frames_[nextFrame_] = figures.frameMilliseconds;
  // A ring: after slot 239 comes 0, and once it is full nextFrame_ points at the oldest entry.
  nextFrame_ = (nextFrame_ + 1) % frames_.size();
}

void DebugConsole::Draw() {
  // The ImGui frame runs even when the window is hidden, as NewFrame and Render must come in
  // pairs.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  if (visible_) {
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 520), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug console", &visible_)) {
      if (ImGui::BeginTabBar("tabs")) {
        if (ImGui::BeginTabItem("Options")) {
          DrawOptions();
          ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Frames")) {
          DrawFrames();
          ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Log")) {
          DrawLog();
          ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
      }
    }
    // ImGui wants End after every Begin, even one that returned false, whereas the tab calls are
    // closed only if they opened.
    ImGui::End();
  }
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugConsole::DrawOptions() {
  using services::DebugOption;
  using services::DebugOptionKind;
  const std::vector<std::string> categories = options_->Categories();
  if (categories.empty()) ImGui::TextUnformatted("No options.");
  for (const std::string& category : categories) {
    if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
    ImGui::PushID(category.c_str());
    // By index and name: an operation may add options, which moves the list.
    for (std::size_t i = 0; i < options_->Options().size(); ++i) {
      const DebugOption option = options_->Options()[i];
      if (option.category != category) continue;
      // Cheats, which change the player's progress, stand out.
      if (option.Has(services::kDebugCheat))
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 0.6f, 0.3f, 1.0f));
      const std::string label = option.name + (option.Has(services::kDebugCheat) ? " (cheat)" : "");
      Edit(option, label);
      if (option.Has(services::kDebugCheat)) ImGui::PopStyleColor();
    }
    ImGui::PopID();
  }
}

void DebugConsole::Edit(const services::DebugOption& option, const std::string& label) {
  using services::DebugOptionKind;
  switch (option.kind) {
    case DebugOptionKind::Button:
      if (ImGui::Button(label.c_str())) LogRefusal(options_->Invoke(option.name));
      break;
    case DebugOptionKind::Bool: {
      bool value = option.value != 0.0;
      if (ImGui::Checkbox(label.c_str(), &value))
        LogRefusal(options_->Set(option.name, value ? 1.0 : 0.0));
      break;
    }
    case DebugOptionKind::Int:
    case DebugOptionKind::Unsigned: {
      // Ranged: the input keeps to the option's bounds.
      double value = option.value;
      const double step = 1.0;
      if (ImGui::InputScalar(label.c_str(), ImGuiDataType_Double, &value, &step, nullptr, "%.0f"))
        LogRefusal(options_->Set(option.name,
                                 std::clamp(std::round(value), option.minimum, option.maximum)));
      break;
    }
    case DebugOptionKind::Float: {
      auto value = static_cast<float>(option.value);
      if (ImGui::SliderFloat(label.c_str(), &value, static_cast<float>(option.minimum),
                             static_cast<float>(option.maximum), "%.3f"))
        LogRefusal(options_->Set(option.name, static_cast<double>(value)));
      break;
    }
  }
}

void DebugConsole::LogRefusal(const Result<void>& result) {
  if (!result) Log::Warning("DebugConsole:: " + result.Error() + ".");
}

void DebugConsole::DrawFrames() {
  // Slots not yet recorded count as 0: after 60 frames of 16 ms the average reads 4.
  const float average =
      std::accumulate(frames_.begin(), frames_.end(), 0.0f) / static_cast<float>(frames_.size());
  const float worst = *std::max_element(frames_.begin(), frames_.end());
  ImGui::Text("Frame %.2f ms (average %.2f, worst %.2f of the last %zu)",
              static_cast<double>(last_.frameMilliseconds), static_cast<double>(average),
              static_cast<double>(worst), frames_.size());
  ImGui::Text("Draw calls %d, triangles %d", last_.drawCalls, last_.triangles);
  // nextFrame_ as the offset draws the ring from oldest to newest. The scale reaches at least 33.4
  // ms, so small variations do not fill the graph.
  ImGui::PlotLines("##frames", frames_.data(), static_cast<int>(frames_.size()),
                   static_cast<int>(nextFrame_), "ms per frame", 0.0f, std::max(33.4f, worst),
                   ImVec2(-1, 120));
}

void DebugConsole::DrawLog() {
  if (ImGui::Button("Clear")) log_.clear();
  ImGui::Separator();
  ImGui::BeginChild("log", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
  for (const LogEntry& entry : log_) {
    const ImVec4 colour = entry.level == LogLevel::Error     ? ImVec4(1.0f, 0.45f, 0.4f, 1.0f)
                          : entry.level == LogLevel::Warning ? ImVec4(1.0f, 0.85f, 0.4f, 1.0f)
                                                             : ImVec4(0.85f, 0.85f, 0.85f, 1.0f);
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    ImGui::TextUnformatted(entry.message.c_str());
    ImGui::PopStyleColor();
  }
  // Scrolls only after a new message, so older lines can be read in between. The flag waits while
  // the tab is closed, because only this method clears it.
  if (scrollToEnd_) ImGui::SetScrollHereY(1.0f);
  scrollToEnd_ = false;
  ImGui::EndChild();
}

}  // namespace engine::app::sdl

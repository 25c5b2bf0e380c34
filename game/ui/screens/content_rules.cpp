#include "game/ui/screens/content_rules.h"

#include <algorithm>
#include <charconv>

#include "engine/core/game_object.h"
#include "game/ui/screens/fail_screen.h"
#include "game/ui/screens/win_screen.h"

namespace UI::Screens {

namespace {

void Report(engine::assets::LoadReport& report, const std::string& file,
            const engine::GameObject& object, std::string component, std::string field,
            std::string message) {
  report.Add(engine::assets::Diagnostic::AtObject(file, object.Path(), std::move(component),
                                                  std::move(field), std::move(message)));
}

void CheckWinScreen(const WinScreen& screen, const std::string& file,
                    engine::assets::LoadReport& report) {
  const engine::GameObject& object = screen.GetGameObject();
  const auto& stages = screen.Stages();
  if (stages.empty()) {
    Report(report, file, object, "WinScreen", "_stages",
           "the win screen has no stages: it would go back to the lobby without showing a "
           "reward");
  }
  for (std::size_t i = 0; i < stages.size(); ++i) {
    if (!stages[i]) continue;
    const auto first = std::find(stages.begin(), stages.end(), stages[i]);
    if (first != stages.begin() + static_cast<std::ptrdiff_t>(i)) {
      Report(report, file, object, "WinScreen", "_stages[" + std::to_string(i) + "]",
             "\"" + stages[i]->GetGameObject().Name() + "\" is listed again (first at " +
                 std::to_string(first - stages.begin()) + "): a stage is shown once");
    }
  }
  if (std::string problem = OnePlaceholderProblem(screen.LevelCompleteFormat()); !problem.empty())
    Report(report, file, object, "WinScreen", "_levelCompleteStr", std::move(problem));
}

}  // namespace

std::string OnePlaceholderProblem(std::string_view pattern) {
  bool hasZero = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      ++i;
      continue;
    }
    if (c != '{') continue;
    const std::size_t close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) break;
    std::size_t index = 0;
    const char* first = pattern.data() + i + 1;
    const char* last = pattern.data() + close;
    const auto [end, error] = std::from_chars(first, last, index);
    if (error != std::errc{} || end != last || first == last) continue;
    if (index != 0) {
      return "\"" + std::string(pattern) + "\" has the placeholder {" + std::to_string(index) +
             "}, but only {0} is filled (the level number)";
    }
    hasZero = true;
    i = close;
  }
  if (!hasZero) {
    return "\"" + std::string(pattern) +
           "\" has no {0} placeholder for the level number, so the text never shows it";
  }
  return {};
}

void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    if (const auto* win = object->GetComponent<WinScreen>()) CheckWinScreen(*win, file, report);
    if (const auto* fail = object->GetComponent<FailScreen>()) {
      if (std::string problem = OnePlaceholderProblem(fail->LevelFailedFormat());
          !problem.empty()) {
        Report(report, file, *object, "FailScreen", "_levelFailedStr", std::move(problem));
      }
    }
  }
}

}  // namespace UI::Screens

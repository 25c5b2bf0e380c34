/*
 * Keeps one flat list of options, where an option's kind follows from which callbacks are set:
 * `run` for an operation, `get` and `set` for a number.
 */
#include "engine/app/debug_options.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace engine::app {

void DebugOptions::AddOperation(std::string category, std::string name, std::function<void()> run) {
  options_.push_back({std::move(category), std::move(name), std::move(run), {}, {}, false});
}

void DebugOptions::AddNumber(std::string category, std::string name, std::function<double()> get,
                             std::function<void(double)> set, bool whole) {
  options_.push_back(
      {std::move(category), std::move(name), {}, std::move(get), std::move(set), whole});
}

std::vector<std::string> DebugOptions::Categories() const {
  std::vector<std::string> out;
  for (const Option& o : options_) {
    // The linear search keeps the categories in first-added order, which a sorted set would lose.
    if (std::find(out.begin(), out.end(), o.category) == out.end()) out.push_back(o.category);
  }
  return out;
}

void DebugOptions::Run(const Option& option) {
  // Number fields have no `run`, and calling an empty std::function would throw.
  if (!option.run) return;
  try {
    option.run();
  } catch (const std::exception& e) {
    Log::Error("DebugConsole:: The operation \"" + option.name + "\" failed: " + e.what());
  }
}

}  // namespace engine::app

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::app {

// The option set the debug console of development builds shows: operations run by a button and
// number fields, grouped by category. The game fills it at start-up; the console reads the
// numbers live every frame, so an operation that changes one shows at once.
class DebugOptions {
 public:
  struct Option {
    std::string category;
    std::string name;
    std::function<void()> run;  // set for an operation
    std::function<double()> get;
    std::function<void(double)> set;
    bool whole = false;  // a number field of whole numbers
    bool IsOperation() const { return static_cast<bool>(run); }
  };

  void AddOperation(std::string category, std::string name, std::function<void()> run);
  void AddNumber(std::string category, std::string name, std::function<double()> get,
                 std::function<void(double)> set, bool whole = false);

  const std::vector<Option>& Options() const noexcept { return options_; }
  // The categories, in the order their first option was added.
  std::vector<std::string> Categories() const;
  // Runs an operation; one that throws is logged and the game carries on.
  static void Run(const Option& option);

 private:
  std::vector<Option> options_;
};

}  // namespace engine::app

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/rx/subject.h"

namespace engine::services {

// What a debug option is: a button that runs an operation, or a value of one of four kinds.
enum class DebugOptionKind : std::uint8_t { Button, Bool, Int, Unsigned, Float };

// How an option may be used. Flags combine.
enum DebugOptionFlags : std::uint8_t {
  kDebugNone = 0,
  // Left out of release builds: registering it there does nothing.
  kDebugDevelopmentOnly = 1 << 0,
  // Changes the player's progress: the console marks it, and each use is logged.
  kDebugCheat = 1 << 1,
  // Its value is kept between runs, in the options file.
  kDebugSaved = 1 << 2,
};

// One option as the console and the command line see it. Values of every kind are held as a
// double (exact for the 32-bit integers); `minimum` and `maximum` bound them, both included.
struct DebugOption {
  std::string category;
  std::string name;
  DebugOptionKind kind = DebugOptionKind::Button;
  std::uint8_t flags = kDebugNone;
  double minimum = 0.0;
  double maximum = 0.0;
  double defaultValue = 0.0;
  double value = 0.0;
  std::function<void()> run;  // a button's operation

  bool IsButton() const noexcept { return kind == DebugOptionKind::Button; }
  bool Has(DebugOptionFlags flag) const noexcept { return (flags & flag) != 0; }
  // The kind, its range and its default, as `--debug help` lists them.
  std::string Describe() const;
};

// The typed, ranged options of the debug console, in named categories and in the order they
// were added. Values are set through `Set`, which checks the range and raises `PropertyChanged`
// with the option's name; buttons run through `Invoke`. Headless runs and tests use the same
// calls by name that the console makes.
class DebugOptionRegistry {
 public:
  // Whether this build carries development-only options.
  static bool DevelopmentBuild() noexcept;

  void AddButton(std::string category, std::string name, std::function<void()> run,
                 std::uint8_t flags = kDebugNone);
  void AddBool(std::string category, std::string name, bool defaultValue,
               std::uint8_t flags = kDebugNone);
  void AddInt(std::string category, std::string name, std::int32_t defaultValue,
              std::int32_t minimum, std::int32_t maximum, std::uint8_t flags = kDebugNone);
  void AddUnsigned(std::string category, std::string name, std::uint32_t defaultValue,
                   std::uint32_t minimum, std::uint32_t maximum, std::uint8_t flags = kDebugNone);
  void AddFloat(std::string category, std::string name, float defaultValue, float minimum,
                float maximum, std::uint8_t flags = kDebugNone);

  const std::vector<DebugOption>& Options() const noexcept { return options_; }
  const DebugOption* Find(std::string_view name) const;
  // The categories, in the order their first option was added.
  std::vector<std::string> Categories() const;

  // Sets a value option; an unknown name, a button, or a value outside the range is refused.
  Result<void> Set(std::string_view name, double value);
  // Sets a value option from text ("true", "3", "0.5"), as the command line gives it.
  Result<void> SetFromText(std::string_view name, std::string_view text);
  // Whether `SetFromText` (with a text) or `Invoke` (without one) would accept this, changing
  // nothing: the command line checks its options before the game runs them.
  Result<void> Check(std::string_view name, std::optional<std::string_view> text) const;
  // A value option's new bounds; its value is kept inside them (announced if it moves).
  Result<void> SetRange(std::string_view name, double minimum, double maximum);
  // Runs a button; one that throws is logged and the game carries on.
  Result<void> Invoke(std::string_view name);

  // A value, read as its kind. An unknown name reads as 0 (false).
  double Value(std::string_view name) const;
  bool GetBool(std::string_view name) const { return Value(name) != 0.0; }
  std::int32_t GetInt(std::string_view name) const;
  std::uint32_t GetUnsigned(std::string_view name) const;
  float GetFloat(std::string_view name) const { return static_cast<float>(Value(name)); }

  // Raised with an option's name whenever its value changes.
  rx::Subject<std::string>& PropertyChanged() noexcept { return propertyChanged_; }

  // The saved options: read from `file` (a missing file leaves the defaults; a damaged one is
  // a warning naming it, and the defaults stay) and written back through the crash-safe writer.
  void LoadSaved(const std::filesystem::path& file);
  Result<void> SaveSaved(const std::filesystem::path& file) const;

 private:
  void Add(DebugOption option);
  DebugOption* FindMutable(std::string_view name);

  std::vector<DebugOption> options_;
  rx::Subject<std::string> propertyChanged_;
};

}  // namespace engine::services

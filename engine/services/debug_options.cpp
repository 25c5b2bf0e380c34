#include "engine/services/debug_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <sstream>

#include "engine/core/log.h"
#include "engine/services/file_system.h"
#include "engine/services/safe_save.h"

namespace engine::services {

namespace {

constexpr std::size_t kMostOptionsFileBytes = 64 * 1024;

const char* KindName(DebugOptionKind kind) {
  switch (kind) {
    case DebugOptionKind::Button:
      return "button";
    case DebugOptionKind::Bool:
      return "bool";
    case DebugOptionKind::Int:
      return "int";
    case DebugOptionKind::Unsigned:
      return "unsigned";
    case DebugOptionKind::Float:
      return "float";
  }
  return "?";
}

std::string Number(DebugOptionKind kind, double value) {
  if (kind == DebugOptionKind::Bool) return value != 0.0 ? "true" : "false";
  std::ostringstream out;
  if (kind == DebugOptionKind::Float) {
    out << value;
  } else {
    out << static_cast<long long>(value);
  }
  return out.str();
}

bool IsWhole(DebugOptionKind kind) {
  return kind == DebugOptionKind::Int || kind == DebugOptionKind::Unsigned;
}

// The number `text` spells for an option of `kind`, if it spells one.
std::optional<double> Parse(DebugOptionKind kind, std::string_view text) {
  if (kind == DebugOptionKind::Bool) {
    if (text == "true" || text == "1") return 1.0;
    if (text == "false" || text == "0") return 0.0;
    return std::nullopt;
  }
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (IsWhole(kind)) {
    long long whole = 0;
    const auto [end, error] = std::from_chars(first, last, whole);
    if (error != std::errc() || end != last) return std::nullopt;
    return static_cast<double>(whole);
  }
  double number = 0.0;
  const auto [end, error] = std::from_chars(first, last, number);
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string DebugOption::Describe() const {
  std::string text = std::string(KindName(kind)) + " " + category + "/" + name;
  if (!IsButton()) {
    if (kind != DebugOptionKind::Bool)
      text += " [" + Number(kind, minimum) + " .. " + Number(kind, maximum) + "]";
    text += " default " + Number(kind, defaultValue);
  }
  if (Has(kDebugCheat)) text += " (cheat)";
  if (Has(kDebugSaved)) text += " (saved)";
  return text;
}

bool DebugOptionRegistry::DevelopmentBuild() noexcept {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void DebugOptionRegistry::Add(DebugOption option) {
  if (option.Has(kDebugDevelopmentOnly) && !DevelopmentBuild()) return;
  if (Find(option.name) != nullptr) {
    Log::Warning("DebugOptions:: An option named \"" + option.name +
                 "\" is already registered; the second one is left out.");
    return;
  }
  option.value = option.defaultValue;
  options_.push_back(std::move(option));
}

namespace {
DebugOption Made(std::string category, std::string name, DebugOptionKind kind, std::uint8_t flags,
                 double minimum, double maximum, double defaultValue) {
  DebugOption option;
  option.category = std::move(category);
  option.name = std::move(name);
  option.kind = kind;
  option.flags = flags;
  option.minimum = minimum;
  option.maximum = maximum;
  option.defaultValue = std::clamp(defaultValue, minimum, maximum);
  return option;
}
}  // namespace

void DebugOptionRegistry::AddButton(std::string category, std::string name,
                                    std::function<void()> run, std::uint8_t flags) {
  DebugOption option =
      Made(std::move(category), std::move(name), DebugOptionKind::Button, flags, 0.0, 0.0, 0.0);
  option.run = std::move(run);
  Add(std::move(option));
}

void DebugOptionRegistry::AddBool(std::string category, std::string name, bool defaultValue,
                                  std::uint8_t flags) {
  Add(Made(std::move(category), std::move(name), DebugOptionKind::Bool, flags, 0.0, 1.0,
           defaultValue ? 1.0 : 0.0));
}

void DebugOptionRegistry::AddInt(std::string category, std::string name, std::int32_t defaultValue,
                                 std::int32_t minimum, std::int32_t maximum, std::uint8_t flags) {
  Add(Made(std::move(category), std::move(name), DebugOptionKind::Int, flags, minimum, maximum,
           defaultValue));
}

void DebugOptionRegistry::AddUnsigned(std::string category, std::string name,
                                      std::uint32_t defaultValue, std::uint32_t minimum,
                                      std::uint32_t maximum, std::uint8_t flags) {
  Add(Made(std::move(category), std::move(name), DebugOptionKind::Unsigned, flags, minimum, maximum,
           defaultValue));
}

void DebugOptionRegistry::AddFloat(std::string category, std::string name, float defaultValue,
                                   float minimum, float maximum, std::uint8_t flags) {
  Add(Made(std::move(category), std::move(name), DebugOptionKind::Float, flags, minimum, maximum,
           defaultValue));
}

const DebugOption* DebugOptionRegistry::Find(std::string_view name) const {
  auto it = std::find_if(options_.begin(), options_.end(),
                         [name](const DebugOption& o) { return o.name == name; });
  return it == options_.end() ? nullptr : &*it;
}

DebugOption* DebugOptionRegistry::FindMutable(std::string_view name) {
  return const_cast<DebugOption*>(std::as_const(*this).Find(name));
}

std::vector<std::string> DebugOptionRegistry::Categories() const {
  std::vector<std::string> out;
  for (const DebugOption& o : options_) {
    if (std::find(out.begin(), out.end(), o.category) == out.end()) out.push_back(o.category);
  }
  return out;
}

namespace {

Failure NoSuchOption(std::string_view name) {
  return Failure{"no debug option is named \"" + std::string(name) + "\""};
}

// Why `value` does not suit the value option `option`; empty when it does.
std::optional<Failure> Refusal(const DebugOption& option, double value) {
  const bool whole = option.kind != DebugOptionKind::Float;
  if (std::isfinite(value) && value >= option.minimum && value <= option.maximum &&
      (!whole || value == std::floor(value))) {
    return std::nullopt;
  }
  return Failure{"the debug option \"" + option.name + "\" takes " +
                 std::string(KindName(option.kind)) + " values from " +
                 Number(option.kind, option.minimum) + " to " +
                 Number(option.kind, option.maximum)};
}

Failure ButtonTakesNoValue(const DebugOption& option) {
  return Failure{"the debug option \"" + option.name + "\" is a button and takes no value"};
}

// The value `text` gives the value option `option`, or why it gives none.
Result<double> ValueFromText(const DebugOption& option, std::string_view text) {
  const std::optional<double> value = Parse(option.kind, text);
  if (!value) {
    const bool vowel =
        option.kind == DebugOptionKind::Int || option.kind == DebugOptionKind::Unsigned;
    return Failure{"\"" + std::string(text) + "\" is not " + (vowel ? "an " : "a ") +
                   KindName(option.kind) + " value for the debug option \"" + option.name + "\" (" +
                   option.Describe() + ")"};
  }
  if (std::optional<Failure> refused = Refusal(option, *value)) return *refused;
  return *value;
}

}  // namespace

Result<void> DebugOptionRegistry::Set(std::string_view name, double value) {
  DebugOption* option = FindMutable(name);
  if (option == nullptr) return NoSuchOption(name);
  if (option->IsButton()) return ButtonTakesNoValue(*option);
  if (std::optional<Failure> refused = Refusal(*option, value)) return *refused;
  if (option->Has(kDebugCheat))
    Log::Info("DebugOptions:: cheat \"" + option->name + "\" set to " +
              Number(option->kind, value));
  if (option->value == value) return {};
  option->value = value;
  propertyChanged_.OnNext(option->name);
  return {};
}

Result<void> DebugOptionRegistry::SetFromText(std::string_view name, std::string_view text) {
  const DebugOption* option = Find(name);
  if (option == nullptr) return NoSuchOption(name);
  if (option->IsButton()) return ButtonTakesNoValue(*option);
  Result<double> value = ValueFromText(*option, text);
  if (!value) return Failure{value.Error()};
  return Set(name, *value);
}

Result<void> DebugOptionRegistry::Check(std::string_view name,
                                        std::optional<std::string_view> text) const {
  const DebugOption* option = Find(name);
  if (option == nullptr) return NoSuchOption(name);
  if (!text) {
    if (option->IsButton()) return {};
    return Failure{"the debug option \"" + option->name + "\" needs a value (" +
                   option->Describe() + ")"};
  }
  if (option->IsButton()) return ButtonTakesNoValue(*option);
  Result<double> value = ValueFromText(*option, *text);
  if (!value) return Failure{value.Error()};
  return {};
}

Result<void> DebugOptionRegistry::SetRange(std::string_view name, double minimum, double maximum) {
  DebugOption* option = FindMutable(name);
  if (option == nullptr) return NoSuchOption(name);
  if (option->IsButton()) return ButtonTakesNoValue(*option);
  if (!(minimum <= maximum)) {
    return Failure{"the range " + Number(option->kind, minimum) + " .. " +
                   Number(option->kind, maximum) + " of the debug option \"" + option->name +
                   "\" is empty"};
  }
  option->minimum = minimum;
  option->maximum = maximum;
  option->defaultValue = std::clamp(option->defaultValue, minimum, maximum);
  const double kept = std::clamp(option->value, minimum, maximum);
  if (kept != option->value) {
    option->value = kept;
    propertyChanged_.OnNext(option->name);
  }
  return {};
}

Result<void> DebugOptionRegistry::Invoke(std::string_view name) {
  const DebugOption* option = Find(name);
  if (option == nullptr) return NoSuchOption(name);
  if (!option->IsButton())
    return Failure{"the debug option \"" + option->name + "\" is a value, not a button"};
  if (option->Has(kDebugCheat)) Log::Info("DebugOptions:: cheat \"" + option->name + "\" used");
  if (!option->run) return {};
  // Copied: an operation may add options, which moves the list.
  const std::function<void()> run = option->run;
  try {
    run();
  } catch (const std::exception& e) {
    Log::Error("DebugOptions:: The operation \"" + std::string(name) + "\" failed: " + e.what() +
               "; the game carries on.");
  }
  return {};
}

double DebugOptionRegistry::Value(std::string_view name) const {
  const DebugOption* option = Find(name);
  return option != nullptr ? option->value : 0.0;
}

std::int32_t DebugOptionRegistry::GetInt(std::string_view name) const {
  return static_cast<std::int32_t>(Value(name));
}

std::uint32_t DebugOptionRegistry::GetUnsigned(std::string_view name) const {
  return static_cast<std::uint32_t>(Value(name));
}

void DebugOptionRegistry::LoadSaved(const std::filesystem::path& file) {
  std::vector<std::uint8_t> bytes;
  const ReadStatus read = RealFileSystem().ReadFile(file, kMostOptionsFileBytes, bytes);
  if (read.outcome == ReadOutcome::Missing) return;
  if (!read) {
    Log::Warning("DebugOptions:: The options file \"" + file.string() + "\" could not be read (" +
                 read.error +
                 "); the saved options keep their "
                 "defaults.");
    return;
  }
  // One "name=value" a line; a line that does not fit is named and skipped.
  std::istringstream lines(std::string(bytes.begin(), bytes.end()));
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    const std::string name = line.substr(0, equals);
    const DebugOption* option = Find(name);
    Result<void> applied = Failure{"it is not a saved option"};
    if (equals != std::string::npos && option != nullptr && option->Has(kDebugSaved))
      applied = SetFromText(name, std::string_view(line).substr(equals + 1));
    if (!applied) {
      Log::Warning("DebugOptions:: Line " + std::to_string(number) + " of \"" + file.string() +
                   "\" is skipped: " + applied.Error() + ".");
    }
  }
}

Result<void> DebugOptionRegistry::SaveSaved(const std::filesystem::path& file) const {
  std::string text;
  for (const DebugOption& o : options_) {
    if (o.Has(kDebugSaved) && !o.IsButton()) text += o.name + "=" + Number(o.kind, o.value) + "\n";
  }
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  if (const IoStatus saved = SaveFileAtomically(RealFileSystem(), file, bytes); !saved) {
    return Failure{"the options file \"" + file.string() + "\" was not written: " + saved.error};
  }
  return {};
}

}  // namespace engine::services

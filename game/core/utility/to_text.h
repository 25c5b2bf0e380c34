#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Utility {

// Appends the text of a value: texts as they are, a char as itself, bools as "true"/"false",
// integers in decimal, floating-point numbers in their shortest exact form ("0.1", "1e+20").
template <class T>
void AppendText(std::string& out, const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    out += std::string_view(value);
  } else if constexpr (std::same_as<T, char>) {
    out += value;
  } else if constexpr (std::same_as<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_arithmetic_v<T>) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
  } else {
    static_assert(std::is_arithmetic_v<T>, "no text form for this type");
  }
}

}  // namespace Utility

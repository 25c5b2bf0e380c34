#include "apps/spellpath/page_address.h"

#include <array>
#include <utility>

namespace spellpath {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      // A '%' that starts no escape is kept as it is.
      out += c;
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> ArgumentsFromQuery(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<std::string> args;
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view part = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
    if (part.empty()) continue;
    const std::size_t equals = part.find('=');
    args.push_back("--" + Decode(part.substr(0, equals)));
    if (equals != std::string_view::npos) args.push_back(Decode(part.substr(equals + 1)));
  }
  return args;
}

std::string RefusedInThePage(std::string_view argument) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kRefused{{
      {"--headless", "the page always draws"},
      {"--window", "the page's canvas takes the page's size"},
      {"--fullscreen", "the page's canvas takes the page's size"},
      {"--no-splash", "the page shows no splash"},
      {"--screenshot", "the browser takes the page's pictures"},
      {"--data-dir", "the profile lives in the browser's storage"},
  }};
  for (const auto& [name, reason] : kRefused) {
    if (argument == name)
      return std::string(name) + " has no use in the browser (" + std::string(reason) + ")";
  }
  return {};
}

}  // namespace spellpath

#include "engine/services/app_identity.h"

namespace engine::services {

namespace {
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsPartCharacter(char c) {
  return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

bool IsApplicationIdentifier(std::string_view identifier) {
  int parts = 0;
  std::size_t start = 0;
  while (start <= identifier.size()) {
    const std::size_t dot = identifier.find('.', start);
    const std::string_view part = identifier.substr(
        start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (part.empty() || !IsAsciiLetter(part.front())) return false;
    for (char c : part)
      if (!IsPartCharacter(c)) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts >= 2;
}

std::optional<std::string> StoreAddress(std::string_view identifier) {
  if (!IsApplicationIdentifier(identifier)) return std::nullopt;
  return "market://details?id=" + std::string(identifier);
}

}  // namespace engine::services

/*
 * Keeps the one shared text buffer and reads it out by copy.
 */
#include "game/core/utility/sb.h"

namespace Utility {

std::string& SB::Buffer() {
  static std::string buffer;
  return buffer;
}

std::string SB::ToStringClear() {
  std::string text = Buffer();
  Clear();
  return text;
}

}  // namespace Utility

#pragma once

#include <string>

namespace Utility {

class RandomIdGenerator {
 public:
  // `length` symbols drawn from "A".."Z" then "0".."9" with the engine's generator; empty for a
  // length that is not positive.
  static std::string Generate(int length);
};

}  // namespace Utility

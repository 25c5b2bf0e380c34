#pragma once

#include "engine/math/math.h"

namespace engine {

// A half-line in world space. `direction` is kept unit length by whoever builds the ray.
struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction = Axis::Forward;

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

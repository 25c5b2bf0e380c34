#include "game/core/tweening/tween_ext.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/error.h"

namespace Tweening {

namespace {

// Being `[[noreturn]]`, it lets the `default` branches below end without returning a value.
[[noreturn]] void NotImplemented(TweenType type, const char* what) {
  throw engine::Error("TweenExt:: tween type " + std::to_string(static_cast<int>(type)) +
                      " is not implemented for " + what);
}

std::string Unplayable(TweenType type, const char* what, const char* playable) {
  std::string name = std::to_string(static_cast<int>(type));
  for (const auto& entry : engine::assets::EnumNames<TweenType>::Entries()) {
    if (entry.value == type) name = entry.name;
  }
  return "the tween type " + name + " is not built for " + what + "; use " + playable;
}

}  // namespace

std::string TweenExt::NumberTypeProblem(const TweenType& type) {
  if (type == TweenType::Lerp || type == TweenType::MoveTowards) return {};
  return Unplayable(type, "single numbers", "Lerp or MoveTowards");
}

std::string TweenExt::VectorTypeProblem(const TweenType& type) {
  if (type == TweenType::Lerp || type == TweenType::MoveTowards || type == TweenType::InOutBack)
    return {};
  return Unplayable(type, "vectors", "Lerp, MoveTowards or InOutBack");
}

float TweenExt::MoveTowards(float current, float target, float maxDelta) {
  // Landing exactly on the target stops the value from swinging around it: from 0 to 10 with steps
  // of 4 it gives 4, 8, 10.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

engine::Vector3 TweenExt::MoveTowards(const engine::Vector3& current, const engine::Vector3& target,
                                      float maxDistance) {
  const engine::Vector3 offset = target - current;
  const float distance = glm::length(offset);
  // The zero test matters when the points coincide and `maxDistance` is negative: it keeps the
  // division below from dividing by zero.
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + offset / distance * maxDistance;
}

float TweenExt::DoOperation(TweenType type, float current, float target, float t) {
  switch (type) {
    case TweenType::Lerp:
      return current + (target - current) * std::clamp(t, 0.0f, 1.0f);
    case TweenType::MoveTowards:
      return MoveTowards(current, target, t);
    default:
      NotImplemented(type, "single numbers");
  }
}

engine::Vector3 TweenExt::DoOperation(TweenType type, const engine::Vector3& start,
                                      const engine::Vector3& end, float t) {
  switch (type) {
    case TweenType::Lerp:
      return start + (end - start) * std::clamp(t, 0.0f, 1.0f);
    case TweenType::MoveTowards:
      return MoveTowards(start, end, t);
    case TweenType::InOutBack:
      return BackEaseInOut(start, end, t);
    default:
      NotImplemented(type, "vectors");
  }
}

float TweenExt::BackEaseInOut(float start, float end, float t) {
  constexpr float s = 2.5949095f;
  const float c = end - start;
  const float u = 2.0f * std::min(t, 1.0f);
  // First half of the curve, which starts by backing away from the end: from 0 to 1 at t = 0.25, u
  // is 0.5 and the result is about -0.1.
  if (u < 1.0f) return start + c / 2.0f * u * u * ((s + 1.0f) * u - s);
  const float w = u - 2.0f;
  // Second half, the mirror image: at t = 0.75, w is -0.5 and the result is about 1.1, before it
  // settles on `end`. Both halves meet midway at u = 1.
  return start + c / 2.0f * (w * w * ((s + 1.0f) * w + s) + 2.0f);
}

engine::Vector3 TweenExt::BackEaseInOut(const engine::Vector3& start, const engine::Vector3& end,
                                        float t) {
  return {BackEaseInOut(start.x, end.x, t), BackEaseInOut(start.y, end.y, t),
          BackEaseInOut(start.z, end.z, t)};
}

}  // namespace Tweening

/*
 * Turns a state's running time into a time inside its clip, and key lists into values at that
 * time.
 */
#include "engine/anim/detail/sampling.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine::anim::detail {

namespace {

// Keys must be non-empty and sorted by time; outside their range the first or last value holds.
// With keys at 0, 1 and 3, time 2 lies between the last two and mixes them at (2 - 1) / (3 - 1) =
// 0.5.
template <class Key, class Mix>
auto SampleKeys(const std::vector<Key>& keys, float time, Mix mix) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const Key& k) { return t < k.time; });
  const Key& b = *after;
  const Key& a = *(after - 1);
  const float span = b.time - a.time;
  return mix(a.value, b.value, span > 0.0f ? (time - a.time) / span : 1.0f);
}

}  // namespace

float ClipTime(const AnimationClip& clip, float stateTime) {
  // At 5 seconds a 2 second clip gives 1 when looping and 2 when not; negative times give 0 in
  // both cases.
  if (clip.length <= 0.0f) return 0.0f;
  if (clip.loop) return std::fmod(std::max(0.0f, stateTime), clip.length);
  return std::clamp(stateTime, 0.0f, clip.length);
}

Vector3 Sample(const std::vector<Vector3Key>& keys, float time) {
  return SampleKeys(keys, time,
                    [](const Vector3& a, const Vector3& b, float t) { return glm::mix(a, b, t); });
}

Quaternion Sample(const std::vector<RotationKey>& keys, float time) {
  return SampleKeys(keys, time, [](const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, t);
  });
}

}  // namespace engine::anim::detail

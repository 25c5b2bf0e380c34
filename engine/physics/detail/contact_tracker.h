#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/contacts.h"

namespace engine::physics::detail {

class Simulation;

// The touching pairs of one step, compared with the step before to raise enter, stay and exit.
class ContactTracker {
 public:
  void Collect(Simulation& simulation);
  void Deliver();

 private:
  struct Pair {
    std::int64_t idA = 0;
    std::int64_t idB = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // as seen from a
    Vector3 impulse{0.0f};               // received by a
    Vector3 relativeVelocity{0.0f};      // of b relative to a
  };
  enum class Phase { Enter, Stay, Exit };

  void DeliverPair(const Pair& pair, Phase phase);
  Pair& NextPair();

  // Entries past the counts are kept for reuse, so that a steady scene allocates nothing.
  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::size_t previousCount_ = 0;
  std::size_t currentCount_ = 0;
  std::vector<const Pair*> exits_;
  std::vector<const Pair*> enters_;
  std::vector<const Pair*> stays_;
  // What each side of a pair is told, refilled for every pair.
  Collision forA_;
  Collision forB_;
};

}  // namespace engine::physics::detail

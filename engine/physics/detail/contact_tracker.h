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
  // Room for the pairs `colliders` colliders may form (a couple each), so that a crowd piling
  // up allocates nothing. Between steps only: a delivery holds pointers into the pairs.
  void MakeRoom(std::size_t colliders);

 private:
  struct Pair {
    std::int64_t idA = 0;
    std::int64_t idB = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    std::uint32_t first = 0;  // its contacts in its step's points, as seen from a
    std::uint32_t count = 0;
    Vector3 impulse{0.0f};           // received by a
    Vector3 relativeVelocity{0.0f};  // of b relative to a
  };
  // The touching pairs of one step. Entries past the count are kept for reuse, so that a steady
  // scene allocates nothing; every pair's contacts sit in one list.
  struct Step {
    std::vector<Pair> pairs;
    std::size_t count = 0;
    std::vector<ContactPoint> points;
  };
  enum class Phase { Enter, Stay, Exit };

  void DeliverPair(const Step& step, const Pair& pair, Phase phase);
  Pair& NextPair();
  // One entry per pair of colliders, in creation order, their contacts merged.
  void MergeSamePairs();

  Step previous_;
  Step current_;
  std::vector<ContactPoint> mergedPoints_;
  std::vector<const Pair*> exits_;
  std::vector<const Pair*> enters_;
  std::vector<const Pair*> stays_;
  std::size_t room_ = 0;
  // What each side of a pair is handed, refilled for every delivery (their contact lists keep
  // their room, so that touching pairs allocate nothing step after step).
  Collision forA_;
  Collision forB_;
};

}  // namespace engine::physics::detail

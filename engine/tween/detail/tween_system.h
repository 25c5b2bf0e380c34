#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/trackable.h"
#include "engine/core/world_system.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"

// The pool and the clock of the tweens of one world; `Tweens`, `Tween` and `Sequence` are its
// public face.
namespace engine::tween::detail {

using Value = std::array<float, 4>;

// Reads and writes the tweened property of an object, seen as up to four floats.
struct Accessor {
  int components = 1;
  Value (*read)(void* object) = nullptr;
  void (*write)(void* object, const Value& value) = nullptr;
};

inline constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

struct SequenceItem {
  float at = 0.0f;
  std::uint32_t tween = kNoSlot;  // kNoSlot for a callback
  std::function<void()> callback;
  bool done = false;
};

struct Slot {
  std::uint32_t generation = 1;
  bool alive = false;
  bool isSequence = false;
  bool started = false;
  bool paused = false;
  bool finished = false;  // a tween of a sequence that has reached its end this loop
  std::uint32_t parent = kNoSlot;
  const Trackable* targetIdentity = nullptr;
  Ref<Trackable> target;
  void* object = nullptr;
  Accessor accessor;
  Value from{}, to{}, change{};
  float duration = 0.0f;
  float delay = 0.0f;
  float delayLeft = 0.0f;
  float elapsed = 0.0f;  // property tweens: since the delay; sequences: head within the loop
  int loops = 1;
  int loopsDone = 0;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  TweenClock clock = TweenClock::Game;
  std::function<void()> onComplete;
  // Sequences.
  std::vector<SequenceItem> items;
  float lastAppendAt = 0.0f;
  float timelineEnd = 0.0f;
  bool sorted = false;
};

class TweenSystem final : public WorldSystem {
 public:
  TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;
  ~TweenSystem() override;

  // The current world's system; made on first use if `create`. Null without a world.
  static TweenSystem* Current(bool create);

  // A new property tween; returns its slot, or kNoSlot without a world.
  static std::uint32_t Start(Trackable& target, void* object, const Accessor& accessor,
                             const Value& end, float duration);
  static std::uint32_t StartSequence();

  // The live slot a handle names, or null.
  Slot* Find(std::uint32_t index, std::uint32_t generation);
  Slot& At(std::uint32_t index) { return slots_[index]; }

  void Update(TweenClock clock, float deltaTime);
  void Complete(std::uint32_t index);
  void Kill(std::uint32_t index);
  int CompleteTarget(const Trackable& target, bool complete);
  int KillAll();
  int ActiveCount() const;
  // Moves a top-level tween into a sequence's timeline.
  void Adopt(std::uint32_t sequence, std::uint32_t tween, float at);

 private:
  struct Entry {
    std::uint32_t index;
    std::uint32_t generation;
  };

  std::uint32_t Allocate();
  void Free(std::uint32_t index);
  void Advance(std::uint32_t index, float deltaTime);
  // Sets a property tween to its value at `time` after its delay; true at its end.
  bool Goto(Slot& s, float time);
  void Write(Slot& s, int loop, float progress);
  void AdvanceSequence(std::uint32_t index, float deltaTime);
  // Plays a sequence's timeline up to `head`; false if the sequence ended meanwhile.
  bool PlayTo(std::uint32_t index, float head);
  void RewindSequence(Slot& s);
  // Runs `callback` held by a slot that a callback may free or reuse meanwhile.
  void RunHeld(std::function<void()>& held, std::uint32_t owner, std::uint32_t generation);
  void Finish(std::uint32_t index);
  void Compact();

  std::deque<Slot> slots_;  // a deque: growing never moves a slot a caller holds
  std::vector<std::uint32_t> free_;
  std::vector<Entry> active_;
  int depth_ = 0;
  RoutineHandle routine_;
};

}  // namespace engine::tween::detail

#include "engine/tween/detail/tween_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/rx/main_thread_dispatcher.h"

namespace engine::tween::detail {

namespace {

Routine Run(TweenSystem& system) {
  for (;;) {
    system.Update(TweenClock::Game, Time::Delta());
    system.Update(TweenClock::Unscaled, Time::UnscaledDelta());
    co_await rx::NextStep();
  }
}

}  // namespace

// routine_ is the last member, so the pool is already built when the routine receives this
// reference.
TweenSystem::TweenSystem()
    : routine_(rx::MainThreadDispatcher::StartUpdateMicroCoroutine(Run(*this))) {}

TweenSystem::~TweenSystem() {
  // The routine keeps a reference to this system, so it has to stop before the members are
  // destroyed.
  rx::MainThreadDispatcher::Stop(routine_);
}

TweenSystem* TweenSystem::Current(bool create) {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  if (auto* system = world->GetSystem<TweenSystem>()) return system;
  return create ? &world->AddSystem(std::make_unique<TweenSystem>()) : nullptr;
}

std::uint32_t TweenSystem::Allocate() {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    // Room to free every slot there is, made as slots are (in doublings), so that tweens ending
    // never allocate.
    if (free_.capacity() < slots_.size()) free_.reserve(2 * slots_.size());
  }
  Slot& s = slots_[index];
  const std::uint32_t generation = s.generation;
  std::vector<SequenceItem> items = std::move(s.items);  // keeps its capacity
  s = Slot{};
  s.generation = generation;
  s.items = std::move(items);
  s.alive = true;
  // Tweens that started and ended between two updates still stand in the list: a full list
  // drops them first, outside an update, rather than growing.
  if (active_.size() == active_.capacity() && depth_ == 0) Compact();
  active_.push_back({index, generation});
  return index;
}

void TweenSystem::Free(std::uint32_t index) {
  Slot& s = slots_[index];
  if (!s.alive) return;
  s.alive = false;
  ++s.generation;
  // A counter that wraps skips 0, so no slot ever carries generation 0.
  if (s.generation == 0) s.generation = 1;
  s.target = nullptr;
  s.onComplete = nullptr;
  // A sequence owns its adopted tweens: they end with it, and their onComplete is dropped without
  // being called.
  for (SequenceItem& item : s.items) {
    if (item.tween != kNoSlot) Free(item.tween);
  }
  s.items.clear();
  free_.push_back(index);
}

std::uint32_t TweenSystem::Start(Trackable& target, void* object, const Accessor& accessor,
                                 const Value& end, float duration) {
  TweenSystem* system = Current(true);
  if (system == nullptr) {
    Log::Warning("Tweens:: no world is running; the tween was not started");
    return kNoSlot;
  }
  const std::uint32_t index = system->Allocate();
  Slot& s = system->slots_[index];
  // The raw address only serves comparison in CompleteTarget; the Ref below tells whether the
  // target still exists.
  s.targetIdentity = &target;
  s.target = target;
  s.object = object;
  s.accessor = accessor;
  // The start value is not read here; Goto takes it on its first call.
  s.to = end;
  s.duration = std::max(duration, 0.0f);
  return index;
}

std::uint32_t TweenSystem::StartSequence() {
  TweenSystem* system = Current(true);
  if (system == nullptr) {
    Log::Warning("Tweens:: no world is running; the sequence was not started");
    return kNoSlot;
  }
  const std::uint32_t index = system->Allocate();
  system->slots_[index].isSequence = true;
  return index;
}

Slot* TweenSystem::Find(std::uint32_t index, std::uint32_t generation) {
  if (index >= slots_.size()) return nullptr;
  Slot& s = slots_[index];
  return s.alive && s.generation == generation ? &s : nullptr;
}

void TweenSystem::Update(TweenClock clock, float deltaTime) {
  ++depth_;
  // Fixed up front: tweens started by callbacks during this pass wait for a later one. The entry
  // is copied because active_ may grow meanwhile.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Entry e = active_[i];
    const Slot& s = slots_[e.index];
    // Adopted tweens are skipped because their sequence drives them, on its own clock and pause
    // state.
    if (s.generation != e.generation || !s.alive || s.parent != kNoSlot || s.paused ||
        s.clock != clock)
      continue;
    Advance(e.index, deltaTime);
  }
  if (--depth_ == 0) Compact();
}

void TweenSystem::Advance(std::uint32_t index, float deltaTime) {
  Slot& s = slots_[index];
  if (s.delayLeft > 0.0f) {
    s.delayLeft -= deltaTime;
    if (s.delayLeft > 0.0f) return;
    // The part of the step beyond the delay is still played: 0.01 left and a step of 0.016 give
    // 0.006.
    deltaTime = -s.delayLeft;
    s.delayLeft = 0.0f;
  }
  if (s.isSequence) {
    AdvanceSequence(index, deltaTime);
    return;
  }
  s.elapsed += deltaTime;
  if (Goto(s, s.elapsed)) Finish(index);
}

void TweenSystem::Write(Slot& s, int loop, float progress) {
  float k = Evaluate(s.ease, progress);
  Value base = s.from;
  if (s.loopType == LoopType::Yoyo && loop % 2 == 1) k = Evaluate(s.ease, 1.0f - progress);
  if (s.loopType == LoopType::Incremental) {
    for (std::size_t c = 0; c < 4; ++c)
      base[c] += s.change[c] * static_cast<float>(loop);
  }
  Value v{};
  for (std::size_t c = 0; c < static_cast<std::size_t>(s.accessor.components); ++c)
    v[c] = base[c] + s.change[c] * k;
  s.accessor.write(s.object, v);
}

bool TweenSystem::Goto(Slot& s, float time) {
  if (!s.target) return true;  // gone: stop without touching it
  if (!s.started) {
    s.from = s.accessor.read(s.object);
    for (std::size_t c = 0; c < 4; ++c)
      s.change[c] = s.to[c] - s.from[c];
    s.started = true;
  }
  const bool finite = s.loops >= 0;
  if (s.duration <= 0.0f) {
    Write(s, finite ? s.loops - 1 : 0, 1.0f);
    return true;
  }
  if (finite && time >= s.duration * static_cast<float>(s.loops)) {
    Write(s, s.loops - 1, 1.0f);
    return true;
  }
  const int loop = static_cast<int>(std::floor(time / s.duration));
  Write(s, loop, (time - s.duration * static_cast<float>(loop)) / s.duration);
  return false;
}

void TweenSystem::Finish(std::uint32_t index) {
  Slot& s = slots_[index];
  // Read before Free, which clears the target.
  const bool targetGone = !s.isSequence && !s.target;
  std::function<void()> callback = std::move(s.onComplete);
  // Freed before the callback runs, so the callback sees the tween as ended and may reuse its
  // slot.
  Free(index);
  if (callback && !targetGone) callback();
}

void TweenSystem::Complete(std::uint32_t index) {
  Slot& s = slots_[index];
  if (!s.alive) return;
  if (s.isSequence) {
    // Plays the rest of the current loop only; further loops are skipped. False means a callback
    // has already ended the sequence, so Finish must not run again.
    if (!PlayTo(index, s.timelineEnd)) return;
  } else if (s.target) {
    Goto(s, s.elapsed);  // takes its start value if it has not yet
    // The end of its last loop, or of the loop it is in when it loops for ever.
    const int current =
        s.duration > 0.0f ? static_cast<int>(std::floor(s.elapsed / s.duration)) : 0;
    Write(s, s.loops >= 0 ? s.loops - 1 : current, 1.0f);
  }
  Finish(index);
}

void TweenSystem::Kill(std::uint32_t index) {
  Free(index);
}

int TweenSystem::CompleteTarget(const Trackable& target, bool complete) {
  // Keeps updates or completions nested in a callback from compacting active_ under this index
  // loop.
  ++depth_;
  int count = 0;
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Entry e = active_[i];
    const Slot& s = slots_[e.index];
    if (s.generation != e.generation || !s.alive || s.parent != kNoSlot ||
        s.targetIdentity != &target)
      continue;
    ++count;
    complete ? Complete(e.index) : Kill(e.index);
  }
  if (--depth_ == 0) Compact();
  return count;
}

int TweenSystem::KillAll() {
  int count = 0;
  for (const Entry& e : active_) {
    const Slot& s = slots_[e.index];
    if (s.generation == e.generation && s.alive && s.parent == kNoSlot) {
      ++count;
      Free(e.index);
    }
  }
  // During a pass the stale entries stay, and the outermost pass removes them.
  if (depth_ == 0) Compact();
  return count;
}

int TweenSystem::ActiveCount() const {
  int count = 0;
  for (const Entry& e : active_) {
    const Slot& s = slots_[e.index];
    if (s.generation == e.generation && s.alive && s.parent == kNoSlot) ++count;
  }
  return count;
}

void TweenSystem::Compact() {
  // Adopted tweens leave the list too, since they are reached through their sequence's items.
  std::erase_if(active_, [this](const Entry& e) {
    const Slot& s = slots_[e.index];
    return s.generation != e.generation || !s.alive || s.parent != kNoSlot;
  });
}

void TweenSystem::Adopt(std::uint32_t sequence, std::uint32_t tween, float at) {
  Slot& child = slots_[tween];
  // From here on Update passes over the tween, even while its entry is still in active_.
  child.parent = sequence;
  slots_[sequence].items.push_back({at, tween, {}, false});
}

void TweenSystem::RunHeld(std::function<void()>& held, std::uint32_t owner,
                          std::uint32_t generation) {
  // Run from a local, so a callback that kills its owner does not destroy the function being
  // executed.
  std::function<void()> callback = std::move(held);
  held = nullptr;
  callback();
  // Put it back for the next loop, unless a callback ended the owner meanwhile.
  if (Find(owner, generation) != nullptr && !held) held = std::move(callback);
}

bool TweenSystem::PlayTo(std::uint32_t index, float head) {
  Slot& seq = slots_[index];
  const std::uint32_t generation = seq.generation;
  if (!seq.sorted) {
    // Stable and in place: std::stable_sort takes a buffer from the heap on every sequence, and
    // items arrive mostly in time order, so this insertion costs little more than one pass.
    const auto earlier = [](float at, const SequenceItem& item) { return at < item.at; };
    for (auto it = seq.items.begin(); it != seq.items.end(); ++it) {
      const auto place = std::upper_bound(seq.items.begin(), it, it->at, earlier);
      if (place != it) std::rotate(place, it, it + 1);
    }
    seq.sorted = true;
  }
  seq.elapsed = head;
  for (std::size_t i = 0; i < seq.items.size(); ++i) {
    SequenceItem& item = seq.items[i];
    if (item.done || head < item.at) continue;
    if (item.tween == kNoSlot) {
      item.done = true;
      RunHeld(item.callback, index, generation);
    } else {
      Slot& child = slots_[item.tween];
      const float local = head - item.at - child.delay;
      if (local < 0.0f) continue;
      if (!Goto(child, local)) continue;
      item.done = true;
      if (child.target && child.onComplete) RunHeld(child.onComplete, item.tween, child.generation);
    }
    if (Find(index, generation) == nullptr) return false;
  }
  return true;
}

void TweenSystem::RewindSequence(Slot& s) {
  for (SequenceItem& item : s.items) {
    item.done = false;
    if (item.tween == kNoSlot) continue;
    Slot& child = slots_[item.tween];
    // Puts back the start value. started stays set, so the next loop reuses the same from instead
    // of reading the property again.
    if (child.started && child.target) Write(child, 0, 0.0f);
  }
}

void TweenSystem::AdvanceSequence(std::uint32_t index, float deltaTime) {
  const std::uint32_t generation = slots_[index].generation;
  float head = slots_[index].elapsed + deltaTime;
  for (;;) {
    Slot& s = slots_[index];
    const float end = s.timelineEnd;
    // Stopping at the end lets the last items finish before the rewind.
    if (!PlayTo(index, std::min(head, end))) return;
    if (head < end) return;
    ++s.loopsDone;
    if (s.loops >= 0 && s.loopsDone >= s.loops) {
      Finish(index);
      return;
    }
    if (end <= 0.0f) return;  // an empty timeline that loops for ever waits for the next frame
    // The overshoot carries over: elapsed 1.9 plus a step of 0.3 on a timeline of 2 leaves 0.2 for
    // the next loop. A long step can pass through several loops.
    head -= end;
    RewindSequence(s);
    s.elapsed = 0.0f;
    if (Find(index, generation) == nullptr) return;
  }
}

}  // namespace engine::tween::detail

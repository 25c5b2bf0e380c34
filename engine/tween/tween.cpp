/*
 * Implements the handles through which callers configure, query and end tweens, and the building
 * of sequence timelines. A handle holds only an index and a generation; each call looks its slot
 * up afresh through Live and does nothing, or returns a neutral value, when the slot is no longer
 * its own. Settings are written straight into the slot, while completing, killing and adopting go
 * through TweenSystem. A sequence grows by Insert and InsertCallback, which the append and join
 * calls reduce to, and timelineEnd tracks where the next appended item goes.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/detail/tween_system.h"

namespace engine::tween {

namespace {

using detail::Slot;
using detail::TweenSystem;

// Null when there is no tween system or the generation no longer matches, so callers need just one
// check. The pointer is looked up per call and not kept in the handle.
Slot* Live(std::uint32_t index, std::uint32_t generation) {
  TweenSystem* system = TweenSystem::Current(false);
  return system != nullptr ? system->Find(index, generation) : nullptr;
}

float TotalOf(const Slot& s) {
  // A negative total means endless, so callers must not add it to a time.
  if (s.loops < 0) return -1.0f;
  const float loop = s.isSequence ? s.timelineEnd : s.duration;
  return loop * static_cast<float>(s.loops);
}

}  // namespace

bool Tween::IsActive() const {
  return Live(index_, generation_) != nullptr;
}

bool Tween::IsPlaying() const {
  const Slot* s = Live(index_, generation_);
  return s != nullptr && !s->paused;
}

float Tween::Duration() const {
  const Slot* s = Live(index_, generation_);
  if (s == nullptr) return 0.0f;
  return s->isSequence ? s->timelineEnd : s->duration;
}

float Tween::FullDuration() const {
  const Slot* s = Live(index_, generation_);
  return s != nullptr ? TotalOf(*s) : 0.0f;
}

float Tween::Elapsed() const {
  const Slot* s = Live(index_, generation_);
  if (s == nullptr) return 0.0f;
  // A sequence's elapsed counts within the current loop: 0.5 s into the second loop of a 2 s
  // timeline gives 0.5 + 2 * 1 = 2.5.
  return s->isSequence ? s->elapsed + s->timelineEnd * static_cast<float>(s->loopsDone)
                       : s->elapsed;
}

Tween& Tween::SetEase(Ease ease) {
  if (Slot* s = Live(index_, generation_)) s->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Resets the countdown as well as the stored delay; Insert reads the stored one to measure a
  // child.
  if (Slot* s = Live(index_, generation_)) s->delay = s->delayLeft = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  Slot* s = Live(index_, generation_);
  if (s == nullptr) return *this;
  if (s->isSequence && type != LoopType::Restart) {
    Log::Warning("Tween:: sequences loop only by restarting; the loop type is ignored");
    type = LoopType::Restart;
  }
  // Any negative count becomes -1, the endless mark, and 0 becomes 1, so a tween plays at least
  // once.
  s->loops = count < 0 ? -1 : std::max(count, 1);
  s->loopType = type;
  return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
  if (Slot* s = Live(index_, generation_)) s->clock = clock;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (Slot* s = Live(index_, generation_)) s->onComplete = std::move(callback);
  return *this;
}

void Tween::Pause() {
  if (Slot* s = Live(index_, generation_)) s->paused = true;
}

void Tween::Play() {
  if (Slot* s = Live(index_, generation_)) s->paused = false;
}

void Tween::Complete() {
  Slot* s = Live(index_, generation_);
  if (s == nullptr) return;
  if (s->parent != detail::kNoSlot) {
    Log::Warning("Tween:: a tween inside a sequence ends with its sequence; complete that instead");
    return;
  }
  // Current cannot be null here, since Live found the slot through it.
  TweenSystem::Current(false)->Complete(index_);
}

void Tween::Kill() {
  Slot* s = Live(index_, generation_);
  if (s == nullptr) return;
  if (s->parent != detail::kNoSlot) {
    Log::Warning("Tween:: a tween inside a sequence ends with its sequence; kill that instead");
    return;
  }
  TweenSystem::Current(false)->Kill(index_);
}

// Places a free tween at a time on the timeline. The child's delay, duration and loops are
// measured once, here, so they must be set before the tween is inserted.
Sequence& Sequence::Insert(float at, Tween tween) {
  Slot* seq = Live(index_, generation_);
  Slot* child = Live(tween.index_, tween.generation_);
  if (seq == nullptr || child == nullptr) return *this;
  // A set sorted flag means the sequence has started. Sequences cannot nest, and a tween can have
  // only one parent.
  if (seq->sorted || child->parent != detail::kNoSlot || child->isSequence ||
      tween.index_ == index_) {
    Log::Warning(
        "Sequence:: only a free tween can join a sequence that has not started; it was left out");
    return *this;
  }
  if (child->loops < 0) {
    Log::Warning("Sequence:: a tween that loops for ever plays once inside a sequence");
    // Must come before TotalOf below, which would return -1 for an endless child and spoil the
    // timeline's end.
    child->loops = 1;
  }
  at = std::max(at, 0.0f);
  TweenSystem::Current(false)->Adopt(index_, tween.index_, at);
  seq->lastAppendAt = at;
  // A child at 1 s with a 0.5 s delay and two loops of 1 s ends at 3.5. The end never moves back
  // when a shorter child is placed earlier.
  seq->timelineEnd = std::max(seq->timelineEnd, at + child->delay + TotalOf(*child));
  return *this;
}

Sequence& Sequence::Append(Tween tween) {
  const Slot* seq = Live(index_, generation_);
  return seq != nullptr ? Insert(seq->timelineEnd, tween) : *this;
}

Sequence& Sequence::Join(Tween tween) {
  const Slot* seq = Live(index_, generation_);
  // Insert records its time in lastAppendAt, so this lines up with the tween placed last, also one
  // placed by a direct Insert.
  return seq != nullptr ? Insert(seq->lastAppendAt, tween) : *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Leaves lastAppendAt alone, so a Join after the interval still lines up with the tween before
  // it.
  if (Slot* seq = Live(index_, generation_)) seq->timelineEnd += std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  const Slot* seq = Live(index_, generation_);
  return seq != nullptr ? InsertCallback(seq->timelineEnd, std::move(callback)) : *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  Slot* seq = Live(index_, generation_);
  if (seq == nullptr) return *this;
  at = std::max(at, 0.0f);
  // An item with kNoSlot has no child tween and carries just its callback.
  seq->items.push_back({at, detail::kNoSlot, std::move(callback), false});
  seq->timelineEnd = std::max(seq->timelineEnd, at);
  return *this;
}

}  // namespace engine::tween

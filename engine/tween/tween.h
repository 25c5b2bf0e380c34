#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/easing.h"

namespace engine::tween {

// How a tween with more than one loop goes round: from the start again, back and forth, or on
// from where the last loop ended (each loop adds the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

// Which time moves a tween: scaled game time (the default), unscaled time (menus that run while
// the game is paused), or only `Tweens::AdvanceManual` (for callers that run their own clock).
enum class TweenClock { Game, Unscaled, Manual };

// A handle to a running tween or sequence, made by `Tweens`. Handles are values: copying one
// refers to the same tween. Once the tween has completed or been killed every handle reads as
// inactive, and calls on it do nothing (its slot may already serve another tween).
//
// Settings are meant to be made right after creation, before the tween's first update:
//   Tweens::Move(t, end, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(...);
class Tween {
 public:
  Tween() = default;

  bool IsActive() const;
  bool IsPlaying() const;  // active and not paused
  // Seconds of one loop, and of the whole tween without its delay (negative when it loops
  // for ever).
  float Duration() const;
  float FullDuration() const;
  // Seconds played since its delay ran out.
  float Elapsed() const;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // `count` loops in all (1 plays once; -1 loops until killed or completed).
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetClock(TweenClock clock);
  // Runs once, when the tween reaches its end or is completed, after its last value is set.
  // Not run when it is killed or its target is destroyed.
  Tween& OnComplete(std::function<void()> callback);

  void Pause();
  void Play();
  // Jumps to the end value, runs the completion callback and ends the tween. A tween that loops
  // for ever ends at the end of its current loop.
  void Complete();
  // Ends the tween where it is, without its completion callback.
  void Kill();

  friend bool operator==(const Tween&, const Tween&) = default;

 protected:
  friend class Tweens;
  friend class Sequence;
  Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;  // 0 never names a live tween
};

// A timeline of tweens, intervals and callbacks, played as one tween. Tweens placed in a
// sequence belong to it: they run only as the sequence plays and end with it, so complete or kill
// the sequence, not them. Build it before its first update; once it has started it is fixed.
//
// Appended items start where the timeline ends (a tween's own delay counts as part of it); a
// joined tween starts with the item appended last; callbacks run when the play head passes their
// time, in time order (items at one time in the order they were added), and completing the
// sequence runs every callback not yet run. Sequences loop only by restarting.
class Sequence : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  friend class Tweens;
  using Tween::Tween;
};

}  // namespace engine::tween

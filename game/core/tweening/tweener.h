#pragma once

#include "engine/core/component.h"
#include "engine/rx/subject.h"
#include "game/core/tweening/tween_type.h"
#include "game/core/update/updatables.h"

namespace Tweening {

// A component that animates something of its object.
//
// Signals, each fired synchronously from the frame pass: `OnStarted` when a move begins (every
// two-state tweener fires it from `DoA` and `DoB`), `OnTween` after each frame of motion, and
// `Complete` when a move ends, for the members whose own rules say so.
class Tweener : public engine::Component {
 public:
  engine::rx::Subject<engine::rx::Unit> OnStarted;
  engine::rx::Subject<engine::rx::Unit> OnTween;
  engine::rx::Subject<engine::rx::Unit> Complete;

  bool IsRunning() const noexcept { return _isRunning; }
  virtual void Stop() = 0;

 protected:
  bool _isRunning = false;
};

// A tweener between two states: `DoA` and `DoB` animate there, `ForceA` and `ForceB` jump.
// Each concrete member registers for the frame pass only while it animates.
class ABTweener : public Tweener {
 public:
  engine::rx::Subject<engine::rx::Unit> AReached;
  engine::rx::Subject<engine::rx::Unit> BReached;

  virtual ABState CurrentState() const { return _currentState; }
  virtual void DoA() = 0;
  virtual void DoB() = 0;
  virtual void ForceA() = 0;
  virtual void ForceB() = 0;

 protected:
  virtual void SetCurrentState(ABState state) { _currentState = state; }
  // Sets the state arrived at and fires its signal.
  void Reach(ABState state) {
    SetCurrentState(state);
    (state == ABState::AState ? AReached : BReached).OnNext();
  }

  ABState _currentState = ABState::AState;
};

// The members that animate in the frame pass: registered from the start of a move until it
// stops; disabling stops it.
class ABFrameTweener : public ABTweener, public UpdateSys::IUpdatable {
 public:
  void Stop() override;

 protected:
  // Registers for the frame pass and fires `OnStarted`.
  void BeginMove();
  // A leg's end: reaches `state`; unless it loops, stops and fires `Complete`. Returns whether
  // the caller should start the leg back.
  bool ArriveAndMaybeTurn(ABState state, bool loop);
  void OnDisable() override { Stop(); }
};

}  // namespace Tweening

#pragma once

#include "game/core/update/updatables.h"

namespace UpdateSys {

void StartUpdatePasses();

// Calls registered objects once per frame (`OnSystemUpdate`, then `OnSystemSecondUpdate` after
// every first-pass call of the frame), once per physics step and once per late phase, with the
// engine's delta times the `TimeScale`.
//
// - Registration is buffered: `Start…` and `Stop…` take effect when the next pass of that
//   registry begins, and for one object the last call wins. Registering twice, or stopping what
//   is not registered, does nothing.
// - An object whose callback throws is logged ("[Update] Unhandled ex:: ", "[FixedUpdate] …",
//   "[LateUpdate] …", then the message, " Stack: " and the error's stack trace) and leaves that
//   pass from its next run on; the other members of the pass are still called.
// - Registered objects are called whether or not they are active. An object that is destroyed
//   while registered is never called again: it drops out of every pass.
// - Within a pass, members are called in creation order.
// - Objects may register before the passes start (while the first scene wakes): they join at the
//   first pass. `TimeTotal` sums the scaled frame deltas handed out by the frame pass.
class UpdateSystem {
 public:
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float TimeTotal();

  static void StartUpdate(IUpdatable& updatable);
  static void StopUpdate(IUpdatable& updatable);
  static void StartSecondUpdate(ISecondUpdatable& updatable);
  static void StopSecondUpdate(ISecondUpdatable& updatable);
  static void StartFixedUpdate(IFixedUpdatable& updatable);
  static void StopFixedUpdate(IFixedUpdatable& updatable);
  static void StartLateUpdate(ILateUpdatable& updatable);
  static void StopLateUpdate(ILateUpdatable& updatable);

 private:
  friend void StartUpdatePasses();
  // Starts the frame, physics-step and late passes in the running world; once per world.
  static void Init();
};

}  // namespace UpdateSys

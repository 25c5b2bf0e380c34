/*
 * Keeps a tweener's running flag in step with its registration in the frame pass, and fixes the
 * order in which its signals fire.
 */
#include "game/core/tweening/tweener.h"

#include "game/core/update/update_system.h"

namespace Tweening {

void ABFrameTweener::Stop() {
  _isRunning = false;
  UpdateSys::UpdateSystem::StopUpdate(*this);
}

void ABFrameTweener::BeginMove() {
  _isRunning = true;
  UpdateSys::UpdateSystem::StartUpdate(*this);
  // Fired last, so that subscribers already see `IsRunning` as true.
  OnStarted.OnNext();
}

bool ABFrameTweener::ArriveAndMaybeTurn(ABState state, bool loop) {
  Reach(state);
  if (loop) return true;
  // Stopping comes before `Complete`, so a subscriber that starts a new move from that signal does
  // not have it cancelled here.
  Stop();
  Complete.OnNext();
  return false;
}

}  // namespace Tweening

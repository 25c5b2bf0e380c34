/*
 * Counts frames and, at each multiple of the interval, raises a pause and its resume back to back.
 */
#include "engine/services/pause_schedule.h"

#include "engine/services/app_events.h"

namespace engine::services {

void PauseSchedule::FrameDone() {
  // Also keeps the modulo below from dividing by zero.
  if (every_ <= 0) return;
  if (++frames_ % every_ == 0) {
    AppEvents::RaisePause(true);
    AppEvents::RaisePause(false);
  }
}

}  // namespace engine::services

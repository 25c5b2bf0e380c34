/*
 * Hands routines to the current world, to be run at one of four points of its frame. The four
 * entry points differ only in the phase they pass to Start. Without a world, Start logs an error
 * and returns an empty handle instead of keeping the routine for later.
 */
#include "engine/rx/main_thread_dispatcher.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::rx {

namespace {

RoutineHandle Start(Routine routine, engine::detail::RoutinePhase phase) {
  World* world = World::Current();
  if (world == nullptr) {
    Log::Error("MainThreadDispatcher:: No world is running; the micro-routine does not start.");
    return {};
  }
  return world->StartMicroRoutine(std::move(routine), phase);
}

}  // namespace

RoutineHandle MainThreadDispatcher::StartUpdateMicroCoroutine(Routine routine) {
  return Start(std::move(routine), engine::detail::RoutinePhase::Frame);
}

RoutineHandle MainThreadDispatcher::StartFixedUpdateMicroCoroutine(Routine routine) {
  return Start(std::move(routine), engine::detail::RoutinePhase::PhysicsStep);
}

RoutineHandle MainThreadDispatcher::StartLateUpdateMicroCoroutine(Routine routine) {
  return Start(std::move(routine), engine::detail::RoutinePhase::Late);
}

RoutineHandle MainThreadDispatcher::StartEndOfFrameMicroCoroutine(Routine routine) {
  return Start(std::move(routine), engine::detail::RoutinePhase::EndOfFrame);
}

void MainThreadDispatcher::Stop(const RoutineHandle& routine) {
  // The handle is asked for its runner at the time of the call; when it gives null, there is
  // nothing to stop.
  if (engine::detail::RoutineRunner* runner = routine.Get()) runner->Stop();
}

}  // namespace engine::rx

#include "engine/core/detail/routine_scheduler.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/component.h"

namespace engine::detail {

void RoutineScheduler::Schedule(RoutineRunner& runner, Kind kind, std::int64_t frame,
                                double wakeTime, Ref<Trackable> target,
                                std::function<bool()> condition) {
  Waiting waiting{
      Ref<RoutineRunner>(runner), frame, wakeTime, std::move(target), std::move(condition),
      kind == Kind::Until};
  switch (kind) {
    case Kind::NextFrame:
      nextFrame_.push_back(std::move(waiting));
      break;
    case Kind::Seconds:
      seconds_.push_back(std::move(waiting));
      break;
    case Kind::Until:
      until_.push_back(std::move(waiting));
      break;
    case Kind::PhysicsStep:
      physicsStep_.push_back(std::move(waiting));
      break;
    case Kind::EndOfFrame:
      endOfFrame_.push_back(std::move(waiting));
      break;
    case Kind::NextStep:
      // A routine without a phase waits for a later frame, keeping the frame number in `waiting`.
      // A micro-routine rejoins the queue of its phase with a fresh entry instead.
      if (runner.Phase() == RoutinePhase::None) {
        nextFrame_.push_back(std::move(waiting));
      } else {
        ScheduleMicro(runner);
      }
      break;
  }
}

RoutineHandle RoutineScheduler::StartMicro(Routine routine, RoutinePhase phase) {
  auto& runner =
      micro_.emplace_back(std::make_unique<RoutineRunner>(std::move(routine), nullptr, phase));
  RoutineHandle handle(*runner);
  ScheduleMicro(*runner);
  return handle;
}

void RoutineScheduler::ScheduleMicro(RoutineRunner& runner) {
  Waiting waiting{Ref<RoutineRunner>(runner), 0, 0.0, {}, {}, false};
  switch (runner.Phase()) {
    case RoutinePhase::Frame:
      frameMicro_.push_back(std::move(waiting));
      break;
    case RoutinePhase::PhysicsStep:
      physicsMicro_.push_back(std::move(waiting));
      break;
    case RoutinePhase::Late:
      lateMicro_.push_back(std::move(waiting));
      break;
    case RoutinePhase::EndOfFrame:
      endOfFrameMicro_.push_back(std::move(waiting));
      break;
    case RoutinePhase::None:
      ENGINE_ASSERT(false, "a component's routine has no phase of its own");
      break;
  }
}

template <class IsDue>
void RoutineScheduler::ResumeQueue(Queue& queue, IsDue&& isDue) {
  if (queue.empty()) return;
  ENGINE_ASSERT(resuming_.empty(), "resume points do not nest");
  resuming_.swap(queue);
  for (Waiting& waiting : resuming_) {
    RoutineRunner* runner = waiting.runner.Get();
    if (runner == nullptr) continue;
    if (runner->IsStopped()) {
      if (!runner->IsRunning()) Reap(*runner);
      continue;
    }
    if (waiting.watchesTarget && !waiting.target) {
      // What the routine waits on is gone: it ends rather than look at it.
      runner->Stop();
      Reap(*runner);
      continue;
    }
    if (!isDue(waiting)) {
      queue.push_back(std::move(waiting));
      continue;
    }
    ResumeOne(*runner);
  }
  resuming_.clear();
}

void RoutineScheduler::ResumeOne(RoutineRunner& runner) {
  // `runner` may be destroyed by the reaping, so nothing may use it afterwards.
  if (runner.Resume()) Reap(runner);
}

void RoutineScheduler::Reap(RoutineRunner& runner) {
  if (Component* owner = runner.Owner()) {
    owner->DropRoutine(runner);
    return;
  }
  std::erase_if(micro_,
                [&](const std::unique_ptr<RoutineRunner>& r) { return r.get() == &runner; });
}

void RoutineScheduler::ResumeAfterFrame(std::int64_t frame, double gameTime) {
  // A wait begun in frame 10 fails 10 < 10 and is queued again; in frame 11 it passes.
  auto laterFrame = [frame](const Waiting& w) { return w.frame < frame; };
  ResumeQueue(nextFrame_, laterFrame);
  ResumeQueue(seconds_, [&](const Waiting& w) { return laterFrame(w) && gameTime >= w.wakeTime; });
  // The frame test comes first, so the condition is not called in the frame where the wait began.
  ResumeQueue(until_, [&](const Waiting& w) { return laterFrame(w) && w.condition(); });
  ResumeQueue(frameMicro_, [](const Waiting&) { return true; });
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
  auto always = [](const Waiting&) { return true; };
  ResumeQueue(physicsStep_, always);
  ResumeQueue(physicsMicro_, always);
}

void RoutineScheduler::ResumeLate() {
  ResumeQueue(lateMicro_, [](const Waiting&) { return true; });
}

void RoutineScheduler::ResumeEndOfFrame() {
  auto always = [](const Waiting&) { return true; };
  ResumeQueue(endOfFrame_, always);
  ResumeQueue(endOfFrameMicro_, always);
}

void RoutineScheduler::StopAll() {
  for (Queue* queue : {&nextFrame_, &seconds_, &until_, &physicsStep_, &endOfFrame_, &frameMicro_,
                       &physicsMicro_, &lateMicro_, &endOfFrameMicro_}) {
    // This drops the waits of component routines too, but the only runners destroyed here are
    // those in `micro_`.
    queue->clear();
  }
  micro_.clear();
}

}  // namespace engine::detail

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/wait.h"

namespace engine::detail {

// The routines waiting for each point of the frame, and the micro-routines that belong to no
// component. Each resume point takes the routines that were waiting when it began; a routine that
// waits again from there is resumed at the next such point, never twice in one.
class RoutineScheduler {
 public:
  using Kind = Wait::detail::WaitKind;

  // `frame` is the frame in which the wait began: frame-based waits resume in a later frame.
  void Schedule(RoutineRunner& runner, Kind kind, std::int64_t frame, double wakeTime,
                Ref<Trackable> target, std::function<bool()> condition);

  // Owns and schedules a micro-routine; its first step runs at the next point of its phase.
  RoutineHandle StartMicro(Routine routine, RoutinePhase phase);
  // Schedules a micro-routine's next step in its own phase.
  void ScheduleMicro(RoutineRunner& runner);

  // Resume points. `gameTime` is the scaled time the second-based waits compare with.
  void ResumeAfterFrame(std::int64_t frame, double gameTime);
  void ResumeAfterPhysicsStep();
  void ResumeLate();
  void ResumeEndOfFrame();

  // Ends every routine without component (the world is going away).
  void StopAll();

 private:
  struct Waiting {
    Ref<RoutineRunner> runner;
    std::int64_t frame = 0;
    double wakeTime = 0.0;
    Ref<Trackable> target;
    std::function<bool()> condition;
    bool watchesTarget = false;
  };
  using Queue = std::vector<Waiting>;

  // Runs every due entry of `queue` once; those not due stay for later.
  template <class IsDue>
  void ResumeQueue(Queue& queue, IsDue&& isDue);
  void ResumeOne(RoutineRunner& runner);
  void Reap(RoutineRunner& runner);

  Queue nextFrame_, seconds_, until_, physicsStep_, endOfFrame_;
  Queue frameMicro_, physicsMicro_, lateMicro_, endOfFrameMicro_;
  Queue resuming_;
  std::vector<std::unique_ptr<RoutineRunner>> micro_;
};

}  // namespace engine::detail

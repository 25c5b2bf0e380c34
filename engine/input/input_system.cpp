#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::input {

InputSystem::~InputSystem() {
  // Handles are released while the members still exist.
  ReleaseHandles();
}

InputSystem* InputSystem::Current() {
  World* world = World::Current();
  return world != nullptr ? &For(*world) : nullptr;
}

InputSystem& InputSystem::For(World& world) {
  if (auto* system = world.GetSystem<InputSystem>()) return *system;
  return world.AddSystem(std::make_unique<InputSystem>());
}

void InputSystem::SetScreenSize(Vector2 size) {
  // Written as a negated test so that a NaN size is refused as well.
  if (!(size.x > 0.0f && size.y > 0.0f)) {
    Log::Warning("InputSystem:: A screen of " + std::to_string(size.x) + " x " +
                 std::to_string(size.y) + " pixels is refused; the screen stays as it was.");
    return;
  }
  screenSize_ = size;
}

const Touch* InputSystem::FindTouch(int fingerId) const {
  for (const Touch& touch : touches_) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

InputSystem::Finger* InputSystem::Find(int fingerId) {
  for (Finger& finger : fingers_) {
    if (finger.touch.fingerId == fingerId) return &finger;
  }
  return nullptr;
}

void InputSystem::PressFinger(int fingerId, Vector2 position) {
  pending_.push_back({Report::Press, fingerId, position});
}
void InputSystem::MoveFinger(int fingerId, Vector2 position) {
  pending_.push_back({Report::Move, fingerId, position});
}
void InputSystem::LiftFinger(int fingerId) {
  pending_.push_back({Report::Lift, fingerId, {}});
}
void InputSystem::CancelFinger(int fingerId) {
  pending_.push_back({Report::Cancel, fingerId, {}});
}

void InputSystem::Feed(TouchScript script) {
  if (script.Empty()) return;
  // A first frame of -1 means not begun; `PlayScripts` fills it in when it first sees the script.
  scripts_.push_back(Playing{std::move(script), -1});
}

void InputSystem::ResetInputAxes() {
  for (Finger& finger : fingers_)
    finger.ignored = true;
  touches_.clear();
  resetPending_ = true;
}

// Scripts go through the same queue as backend reports. For a script whose frame 0 is world frame
// 100, a stroke with start frame 2 and 3 step frames presses at 102, moves at 103 to 105 and ends
// at 106.
void InputSystem::PlayScripts(std::int64_t frame) {
  for (Playing& playing : scripts_) {
    if (playing.firstFrame < 0) playing.firstFrame = frame;
    const std::int64_t local = frame - playing.firstFrame;
    for (const TouchScript::Stroke& stroke : playing.script.Strokes()) {
      const std::int64_t since = local - stroke.startFrame;
      const int steps = stroke.StepFrames();
      if (since == 0) {
        PressFinger(stroke.finger, stroke.start);
      } else if (since > 0 && since <= steps) {
        MoveFinger(stroke.finger, stroke.PositionAt(static_cast<int>(since)));
      } else if (since == steps + 1) {
        // A stroke with any other end leaves its finger down.
        if (stroke.end == TouchScript::End::Release) LiftFinger(stroke.finger);
        if (stroke.end == TouchScript::End::Cancel) CancelFinger(stroke.finger);
      }
    }
  }
  // A script is dropped in the frame its last stroke ends: in the example above, at local frame 6,
  // the first one greater than 2 + 3.
  std::erase_if(scripts_, [frame](const Playing& playing) {
    const std::int64_t local = frame - playing.firstFrame;
    return std::all_of(
        playing.script.Strokes().begin(), playing.script.Strokes().end(),
        [local](const TouchScript::Stroke& s) { return local > s.startFrame + s.StepFrames(); });
  });
}

// Applies one report, or defers it. If press, lift and press of one finger arrive together, the
// first frame shows `Began` and defers the other two; the next shows `Ended` and defers the second
// press again; the third shows the new `Began`.
void InputSystem::Apply(const Pending& pending, std::vector<Pending>& deferred) {
  // Once a report of a finger waits for the next frame, the ones after it wait too.
  if (std::any_of(deferred.begin(), deferred.end(),
                  [&](const Pending& p) { return p.fingerId == pending.fingerId; })) {
    deferred.push_back(pending);
    return;
  }
  Finger* finger = Find(pending.fingerId);
  switch (pending.report) {
    case Report::Press:
      if (finger != nullptr && finger->touch.IsDown()) {
        // A second touch-down without a lift in between: the backend lost the lift.
        finger->touch.position = pending.position;
        return;
      }
      if (finger != nullptr) {
        // Lifted in this frame: the new touch under the same id begins in the next.
        deferred.push_back(pending);
        return;
      }
      fingers_.push_back(Finger{Touch{pending.fingerId, TouchPhase::Began, pending.position, {}},
                                pending.position, true});
      return;
    case Report::Move:
      // Moves of a finger that is unknown or already lifted are dropped.
      if (finger != nullptr && finger->touch.IsDown()) finger->touch.position = pending.position;
      return;
    case Report::Lift:
    case Report::Cancel:
      if (finger == nullptr || !finger->touch.IsDown()) return;
      // Ending the touch now would overwrite `Began` before anyone saw it.
      if (finger->beganThisFrame) {
        deferred.push_back(pending);
        return;
      }
      finger->touch.phase =
          pending.report == Report::Lift ? TouchPhase::Ended : TouchPhase::Canceled;
      return;
  }
}

void InputSystem::BeginFrame() {
  std::erase_if(fingers_, [](const Finger& f) { return !f.touch.IsDown(); });
  for (Finger& finger : fingers_) {
    finger.previous = finger.touch.position;
    finger.beganThisFrame = false;
  }
  if (World* world = World::Current()) PlayScripts(world->Clock().frameCount);

  scratch_.clear();
  std::swap(pending_, scratch_);
  for (const Pending& pending : scratch_)
    Apply(pending, pending_);
  if (resetPending_) {
    for (Finger& finger : fingers_)
      finger.ignored = true;
    resetPending_ = false;
  }

  touches_.clear();
  for (Finger& finger : fingers_) {
    Touch& touch = finger.touch;
    if (!finger.beganThisFrame) {
      touch.deltaPosition = touch.position - finger.previous;
      if (touch.IsDown()) {
        touch.phase =
            touch.deltaPosition == Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
      }
    }
    if (!finger.ignored) touches_.push_back(touch);
  }
}

}  // namespace engine::input

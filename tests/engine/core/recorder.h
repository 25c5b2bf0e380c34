/*
 * Supplies components that append an entry to a journal when the engine calls one of their
 * handlers, so a test can compare the order of calls with a plain vector. One type also takes part
 * in the per-frame and physics callbacks, the other has just the lifecycle. Both write into a
 * journal that the test owns, and since OnDestroy writes too, that journal must outlive the
 * components.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace testing_support {

// One frame at 60 frames a second.
inline constexpr float kFrame = 1.0f / 60.0f;

// What happened, in order, as "<name>.<handler>".
using Journal = std::vector<std::string>;

// A component that writes each lifecycle handler and engine callback into a journal.
class Recorder : public engine::Component,
                 public engine::FrameUpdate,
                 public engine::PhysicsStepUpdate,
                 public engine::LateFrameUpdate {
 public:
  Recorder(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}

  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }

  // Public, unlike the lifecycle handlers, so other code can add its own entry in sequence:
  // Note("Hit") on a recorder named "A" appends "A.Hit".
  void Note(const std::string& what) { journal_->push_back(name_ + "." + what); }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Not owned. It is set from a reference, so the handlers use it without a null check.
  Journal* journal_;
  std::string name_;
};

// Only the lifecycle handlers, no engine callbacks.
class LifecycleRecorder : public engine::Component {
 public:
  LifecycleRecorder(Journal& journal, std::string name)
      : journal_(&journal), name_(std::move(name)) {}

 protected:
  void Awake() override { journal_->push_back(name_ + ".Awake"); }
  void OnEnable() override { journal_->push_back(name_ + ".OnEnable"); }
  void Start() override { journal_->push_back(name_ + ".Start"); }
  void OnDisable() override { journal_->push_back(name_ + ".OnDisable"); }
  void OnDestroy() override { journal_->push_back(name_ + ".OnDestroy"); }

 private:
  Journal* journal_;
  std::string name_;
};

}  // namespace testing_support

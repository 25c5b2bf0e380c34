/*
 * Gives tests a world whose update passes run, and a probe that records which pass called it. A
 * test registers probes with the update system, steps frames through the fixture, then compares
 * the shared journal with the expected order.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/core/update/startup.h"
#include "game/core/update/update_system.h"

namespace testing_support {

constexpr float kFrame = 1.0f / 60.0f;

// A world with the update passes running, as after start-up.
class UpdateFixture : public ::testing::Test {
 protected:
  // The time scale is static and outlives a test, so it is put back to 1 here in case an earlier
  // test changed it.
  UpdateFixture() {
    UpdateSys::UpdateSystem::SetTimeScale(1.0f);
    UpdateSys::StartUpdatePasses();
  }
  void Frames(int count, float delta = kFrame) {
    for (int i = 0; i < count; ++i)
      world.Step(delta);
  }

  engine::World world;
};

// An updatable for every registry, each call noted in a shared journal and optionally doing
// something extra.
class Probe : public UpdateSys::IUpdatable,
              public UpdateSys::ISecondUpdatable,
              public UpdateSys::IFixedUpdatable,
              public UpdateSys::ILateUpdatable {
 public:
  // Only the journal's address is kept, so the journal must outlive the probe.
  Probe(std::vector<std::string>& journal, std::string name)
      : journal_(&journal), name_(std::move(name)) {}

  std::function<void(const char* pass)> onCall;
  std::vector<float> deltas;

  void OnSystemUpdate(float d) override { Note("update", d); }
  void OnSystemSecondUpdate(float d) override { Note("second", d); }
  void OnSystemFixedUpdate(float d) override { Note("fixed", d); }
  void OnSystemLateUpdate(float d) override { Note("late", d); }

 private:
  void Note(const char* pass, float d) {
    journal_->push_back(name_ + "." + pass);
    deltas.push_back(d);
    // Runs after the entry is written, so a callback that throws still leaves its call in the
    // journal, and anything it adds comes after.
    if (onCall) onCall(pass);
  }

  std::vector<std::string>* journal_;
  std::string name_;
};

}  // namespace testing_support

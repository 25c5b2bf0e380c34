/*
 * Checks small helper components by the effects they have as objects wake, switch on and off, and
 * run their first frame. One hides its object on waking; the others write to the log, which is
 * captured so that both text and order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/utility/debug_components.h"
#include "game/core/utility/disable_on_awake.h"

namespace {

TEST(DisableOnAwake, HidesItsObjectAsItWakes) {
  engine::World world;
  // Created inactive, so adding the component does not wake it; the first SetActive(true) does.
  engine::GameObject& object = world.MainScene().CreateObject("Popup", nullptr, false);
  object.AddComponent<Utility::DisableOnAwake>();
  object.SetActive(true);
  EXPECT_FALSE(object.ActiveSelf());
  world.Step(0.01f);
  object.SetActive(true);
  EXPECT_TRUE(object.ActiveSelf()) << "it wakes only once";
}

TEST(DebugComponents, LogEnablingDisablingAndChildren) {
  engine::ScopedLogCapture log;
  engine::World world;
  engine::GameObject& object = world.MainScene().CreateObject("Door");
  object.AddComponent<Utility::DebugEnabled>();
  object.AddComponent<Utility::DebugDisabled>();
  object.AddComponent<Utility::DebugOutputChildren>();
  world.MainScene().CreateObject("Hinge", &object.GetTransform());
  world.MainScene().CreateObject("Handle", &object.GetTransform());
  object.SetActive(false);
  object.SetActive(true);
  world.Step(0.01f);
  std::vector<std::string> messages;
  for (const engine::LogEntry& entry : log.Entries())
    messages.push_back(entry.message);
  // The children's names come last although their component was added before either child existed,
  // so it does not list them at the moment it is added.
  EXPECT_EQ(messages, (std::vector<std::string>{"Object Door enabled", "Disabled object Door",
                                                "Object Door enabled", "Hinge", "Handle"}));
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/update/startup.h"
#include "game/core/update/update_system.h"
#include "tests/game/progression/fresh_profile.h"

namespace testing_support {

// A running world for a new player, with an overlay canvas on a 1000 x 2000 screen to put
// widgets on.
class WidgetsFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  WidgetsFixture() {
    UpdateSys::UpdateSystem::SetTimeScale(1.0f);
    UpdateSys::StartUpdatePasses();
    canvasObject.AddComponent<engine::ui::RectTransform>();
    canvasObject.AddComponent<engine::ui::Canvas>();
  }

  // An object under `parent` (the canvas by default) with a rectangle of `size` centred on
  // `position` of its parent; inactive when asked, so that fields can be set before it wakes.
  engine::GameObject& Object(const char* name, engine::GameObject* parent = nullptr,
                             bool active = true, engine::Vector2 position = {0, 0},
                             engine::Vector2 size = {100, 100}) {
    engine::GameObject& object = world.MainScene().CreateObject(
        name, &(parent != nullptr ? parent : &canvasObject)->GetTransform(), active);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
  }
  engine::ui::Text& Label(const char* name, engine::GameObject* parent = nullptr) {
    return Object(name, parent).AddComponent<engine::ui::Text>();
  }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i)
      world.Step(kFrame);
  }

  FreshProfile profile;
  engine::World world;
  engine::GameObject& canvasObject = world.MainScene().CreateObject("Canvas");
};

}  // namespace testing_support

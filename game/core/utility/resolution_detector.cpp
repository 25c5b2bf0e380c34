#include "game/core/utility/resolution_detector.h"

#include "engine/input/input_system.h"

namespace Utility {

namespace {

engine::Vector2& Screen() {
  static engine::Vector2 size = engine::input::InputSystem::kDefaultScreenSize;
  return size;
}

}  // namespace

float ResolutionDetector::Width() {
  return Screen().x;
}

float ResolutionDetector::Height() {
  return Screen().y;
}

engine::ui::Rect ResolutionDetector::SafeArea() {
  // Neither the window nor the headless screen has parts that hide the picture.
  return {engine::Vector2(0.0f), Screen()};
}

void ResolutionDetector::Capture() {
  if (const auto* input = engine::input::InputSystem::Current()) Screen() = input->ScreenSize();
}

}  // namespace Utility

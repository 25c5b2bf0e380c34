#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"

namespace engine::ui {

// Clips everything below its object to its rectangle: what lies outside is neither drawn nor
// touched (the viewport of a scroll view).
class RectMask final : public Component {
 public:
  static void Describe(assets::TypeDescription<RectMask>&) {}
};

}  // namespace engine::ui

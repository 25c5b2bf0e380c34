#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/rx/subject.h"
#include "game/hands/input/hand_input.h"

namespace UI::Control {

// The quick taps of several touch areas as one source: from the time it wakes, every `Click` of
// its areas fires its own `Click`.
class FullScreenInput final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<FullScreenInput>& d);

  engine::rx::Subject<engine::Vector2> Click;

 protected:
  void Awake() override;

 private:
  std::vector<engine::Ref<HandInput>> _inputs;
};

}  // namespace UI::Control

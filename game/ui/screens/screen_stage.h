#pragma once

#include "engine/core/component.h"
#include "engine/rx/subject.h"
#include "engine/rx/unit.h"

namespace UI {

// One step of the win screen (the coin reward, the next pair's progress). The win screen shows
// its stages one after another and moves on when the shown one fires `Completed`. A stage reports
// completion at most once per showing; it may do so inside its own `Toggle(true)` (a stage with
// nothing to show skips itself).
class ScreenStage : public engine::Component {
 public:
  engine::rx::Subject<engine::rx::Unit> Completed;

  virtual void Toggle(bool state) = 0;
  void Complete();

 protected:
  bool _isCompleted = false;
};

}  // namespace UI

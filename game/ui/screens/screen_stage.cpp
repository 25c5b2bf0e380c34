#include "game/ui/screens/screen_stage.h"

namespace UI {

void ScreenStage::Complete() {
  if (_isCompleted) return;
  _isCompleted = true;
  Completed.OnNext({});
}

}  // namespace UI

#pragma once

#include <functional>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/environment/fx/move_on_bezier_curve.h"

namespace Envirnoment {

// A bomb's countdown: the seconds left (rounded up), a wick that burns down and a flame that
// runs along its curve for `duration` seconds. At zero it hides itself and calls back.
class BombCounter final : public engine::Component {
 public:
  // Content fields: "counterTxt", "movingFire", "candleWick", "duration".
  static void Describe(engine::assets::TypeDescription<BombCounter>& d);

  void Init();
  void SetDuration(float seconds) { duration = seconds; }
  void SetOnCountFinishedCallback(std::function<void()> callback) {
    onCountFinished = std::move(callback);
  }
  // Shows the widget and starts counting; refused (with a warning) before `Init` or while
  // counting already.
  void Show();
  void Hide();

  bool IsCounting() const noexcept { return isCounting; }
  bool Initialized() const noexcept { return initialized; }

 private:
  engine::Routine Count();

  engine::Ref<engine::ui::Text> counterTxt;
  engine::Ref<::MoveOnBezierCurve> movingFire;
  engine::Ref<engine::ui::Image> candleWick;
  float duration = 3.0f;
  engine::RoutineHandle countRoutine;
  bool isCounting = false;
  bool initialized = false;
  std::function<void()> onCountFinished;
};

}  // namespace Envirnoment

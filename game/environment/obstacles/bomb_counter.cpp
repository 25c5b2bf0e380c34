#include "game/environment/obstacles/bomb_counter.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "game/core/utility/text_format.h"

namespace Envirnoment {

namespace {
const char* Flag(bool value) {
  return value ? "True" : "False";
}
}  // namespace

void BombCounter::Describe(engine::assets::TypeDescription<BombCounter>& d) {
  d.Field("counterTxt", &BombCounter::counterTxt)
      .Field("movingFire", &BombCounter::movingFire)
      .Field("candleWick", &BombCounter::candleWick)
      .Field("duration", &BombCounter::duration);
}

void BombCounter::Init() {
  initialized = true;
  if (::MoveOnBezierCurve* flame = movingFire.Get()) {
    flame->SetMovementDuration(duration);
    flame->Init();
  }
}

void BombCounter::Show() {
  GetGameObject().SetActive(true);
  if (!initialized || isCounting) {
    engine::Log::Warning(Utility::TextFormat("initialized: {0} ; Is counting: {1}",
                                             std::string(Flag(initialized)),
                                             std::string(Flag(isCounting))));
    return;
  }
  if (::MoveOnBezierCurve* flame = movingFire.Get()) flame->StartMoveOnCurve();
  countRoutine = StartRoutine(Count());
}

engine::Routine BombCounter::Count() {
  isCounting = true;
  float remaining = duration;
  while (remaining > 0.0f) {
    if (engine::ui::Text* text = counterTxt.Get())
      text->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
    if (engine::ui::Image* wick = candleWick.Get())
      wick->SetFillAmount(duration > 0.0f ? remaining / duration : 0.0f);
    co_await engine::Wait::NextFrame();
    remaining -= engine::Time::Delta();
  }
  isCounting = false;
  GetGameObject().SetActive(false);
  if (onCountFinished) onCountFinished();
}

void BombCounter::Hide() {
  if (initialized && isCounting) {
    StopRoutine(countRoutine);
    isCounting = false;
    if (::MoveOnBezierCurve* flame = movingFire.Get()) flame->StopMoveOnCurve();
  }
  GetGameObject().SetActive(false);
}

}  // namespace Envirnoment

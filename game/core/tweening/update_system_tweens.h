#pragma once

namespace Tweening {

// Library tweens on the manual clock (`engine::tween::TweenClock::Manual`) move with the update
// system's frame pass, by its scaled delta: the clock the game's own tweeners count in. Call once
// after the update passes have started; calling again is harmless.
void StartUpdateSystemTweens();

}  // namespace Tweening

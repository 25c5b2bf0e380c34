#pragma once

#include <cstdint>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/subject.h"
#include "engine/rx/unit.h"
#include "engine/ui/text.h"
#include "game/core/update/updatables.h"

namespace UI {

// The coin counter. It shows the profile's balance when enabled, on `ForceRefreshSoftCurrency`
// and (with `_updateByDefault`) on every `SoftCurrencyChanged`; `AnimateValuesToProfile` counts
// up to the balance instead. Number texts come from the number-string cache, so counting builds
// no strings once each value has been shown.
class SoftCurrencyPanel final : public engine::Component, public UpdateSys::IUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<SoftCurrencyPanel>& d);

  // Counting finished.
  engine::rx::Subject<engine::rx::Unit> AnimationComplete;

  void SetValue(std::int64_t value);
  // Counts from the balance less `added` to the balance: after `_delayBeforeAnim`, over
  // `_allocateDuration` seconds of game time, then fires `AnimationComplete`. A duration that is
  // not positive shows the balance at once when the delay is over (reported once).
  void AnimateValuesToProfile(std::int64_t added);
  bool IsAnimating() const noexcept { return _animating; }

  void OnSystemUpdate(float deltaTime) override;

  float _allocateDuration = 0.8f;
  float _delayBeforeAnim = 0.4f;
  bool _updateByDefault = true;
  engine::Ref<engine::ui::Text> _valueText;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  float _startTime = 0.0f;
  std::int64_t _startCurrency = 0;
  std::int64_t _endCurrency = 0;
  bool _animating = false;
  bool _zeroDurationReported = false;
};

}  // namespace UI

#pragma once

#include <functional>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/core/update/updatables.h"

namespace Tweening {

// A bar whose fill (a filled image's fill amount, 0 to 1) moves toward its target at
// `_fillSpeed` per second, in the frame pass, then runs the callback it was given, if any.
// Targets are kept within 0 to 1.
class ProgressBarUI final : public engine::Component, public UpdateSys::IUpdatable {
 public:
  engine::Ref<engine::ui::Image> _progressBar;
  float _fillSpeed = 1.0f;

  // Instantly or smoothly to `percentage` (0 to 1); any waiting callback is dropped.
  void ProgressChanged(float percentage, bool isInstant);
  // Smoothly to `percentage`, then `callback`.
  void ProgressChanged(float percentage, std::function<void()> callback);
  float FillToValue() const noexcept { return _fillToValue; }

  void OnSystemUpdate(float deltaTime) override;

  static void Describe(engine::assets::TypeDescription<ProgressBarUI>& d);

 protected:
  void OnDisable() override;

 private:
  float _fillToValue = 0.0f;
  std::function<void()> _callback;
};

}  // namespace Tweening

#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/core/tweening/progress_bar_ui.h"

namespace UI {

// The bar of the level in play: empty when a level loads, filling as its stops are passed, with
// the number of this level and the next beside it. Shown while a level is played; hidden in
// the laboratory and on the result screens (its own object).
class LevelProgressBarSingle final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<LevelProgressBarSingle>& d);

  engine::Ref<Tweening::ProgressBarUI> _progressBar;
  engine::Ref<engine::ui::Text> _currentLevelText;
  engine::Ref<engine::ui::Text> _nextLevelText;

 protected:
  void Awake() override;

 private:
  void Reset();
  void Show(bool shown);
};

}  // namespace UI

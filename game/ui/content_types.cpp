#include "game/ui/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/ui/widgets/disabled_state_btn.h"
#include "game/ui/widgets/indication.h"
#include "game/ui/widgets/level_progress_bar_single.h"
#include "game/ui/widgets/location_bar_ui.h"
#include "game/ui/widgets/popup.h"
#include "game/ui/widgets/resizable_text.h"
#include "game/ui/widgets/settings_panel.h"
#include "game/ui/widgets/snap_scroll_item.h"
#include "game/ui/widgets/snap_scroll_view.h"
#include "game/ui/widgets/soft_currency_panel.h"
#include "game/ui/widgets/splash_screen_blocker.h"
#include "game/ui/widgets/track_target_ui.h"
#include "game/ui/widgets/vibro_response_btn.h"

namespace UI {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<ResizableText>("ResizableText");
  registry.AddComponent<SoftCurrencyPanel>("SoftCurrencyPanel");
  registry.AddComponent<LevelProgressBarSingle>("LevelProgressBarSingle");
  registry.AddComponent<DisabledStateBtn>("DisabledStateBtn");
  registry.AddComponent<VibroResponseBtn>("VibroResponseBtn");
  registry.AddComponent<SettingsPanel>("SettingsPanel");
  registry.AddComponent<SplashScreenBlocker>("SplashScreenBlocker");
  registry.AddComponent<LocationBarUI>("LocationBarUI");
  registry.AddComponent<TrackTargetUI>("TrackTargetUI");
  registry.AddComponent<Indication>("Indication");
  registry.AddComponent<PauseTweenersOnState>("PauseTweenersOnState");
  registry.AddComponent<SnapScrollItem>("SnapScrollItem");
  registry.AddComponent<SnapScrollView>("SnapScrollView");
  registry.AddComponent<Popup>("Popup");
}

}  // namespace UI

#include "game/ui/widgets/level_progress_bar_single.h"

#include "engine/core/game_object.h"
#include "game/core/hub/hub.h"
#include "game/core/utility/string_cache.h"

namespace UI {

void LevelProgressBarSingle::Describe(engine::assets::TypeDescription<LevelProgressBarSingle>& d) {
  d.Field("_progressBar", &LevelProgressBarSingle::_progressBar)
      .Field("_currentLevelText", &LevelProgressBarSingle::_currentLevelText)
      .Field("_nextLevelText", &LevelProgressBarSingle::_nextLevelText);
}

void LevelProgressBarSingle::Awake() {
  using Data::Hub;
  using engine::rx::Unit;
  BindToLifetime(Hub::LevelGenerationStarted.Subscribe([this](const auto&) {
    Reset();
    Show(true);
  }));
  BindToLifetime(Hub::LevelProgressChanged.Subscribe([this](float progress) {
    if (Tweening::ProgressBarUI* bar = _progressBar.Get()) bar->ProgressChanged(progress, false);
  }));
  BindToLifetime(
      Hub::LevelGenerationCompleted.Subscribe([this](const Data::Levels::LevelMetaData& meta) {
        if (engine::ui::Text* text = _currentLevelText.Get())
          text->SetText(Utility::StringCache::GetString(meta.VisualLevelIndex + 1));
        if (engine::ui::Text* text = _nextLevelText.Get())
          text->SetText(Utility::StringCache::GetString(meta.VisualLevelIndex + 2));
        Reset();
      }));
  BindToLifetime(Hub::ToggleLab.Subscribe([this](bool open) { Show(!open); }));
  BindToLifetime(Hub::WinSceenShown.Subscribe([this](const Unit&) { Show(false); }));
  BindToLifetime(Hub::LevelFailed.Subscribe([this](const Unit&) { Show(false); }));
}

void LevelProgressBarSingle::Reset() {
  if (Tweening::ProgressBarUI* bar = _progressBar.Get()) bar->ProgressChanged(0.0f, true);
}

void LevelProgressBarSingle::Show(bool shown) {
  GetGameObject().SetActive(shown);
}

}  // namespace UI

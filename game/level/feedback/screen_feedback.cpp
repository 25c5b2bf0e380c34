#include "game/level/feedback/screen_feedback.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/hub/hub.h"

namespace Feedback {

using Data::Hub;

void ScreenFeedback::Describe(engine::assets::TypeDescription<ScreenFeedback>& d) {
  d.Field("_edges", &ScreenFeedback::_edges)
      .Field("_cover", &ScreenFeedback::_cover)
      .Field("_dangerColor", &ScreenFeedback::_dangerColor)
      .Field("_dangerSeconds", &ScreenFeedback::_dangerSeconds)
      .Field("_endDim", &ScreenFeedback::_endDim)
      .Field("_dimDelay", &ScreenFeedback::_dimDelay)
      .Field("_dimSeconds", &ScreenFeedback::_dimSeconds)
      .Field("_fadeInSeconds", &ScreenFeedback::_fadeInSeconds);
}

void ScreenFeedback::Awake() {
  if (!_edges || !_cover) {
    engine::Log::Warning("ScreenFeedback:: \"" + GetGameObject().Path() + "\" has no " +
                         (!_edges ? "edges" : "cover") +
                         " image; that part of the feedback is not shown.");
  }
  BindToLifetime(Hub::EnemyAttack.Subscribe([this] { danger_ = 1.0f; }));
  const auto levelEnded = [this] { dimIn_ = _dimDelay; };
  BindToLifetime(Hub::LevelFailed.Subscribe(levelEnded));
  BindToLifetime(Hub::LevelComplete.Subscribe(levelEnded));
  // The old level goes in this very frame: black at once.
  BindToLifetime(Hub::Cleanup.Subscribe([this] {
    dimIn_.reset();
    building_ = true;
    CoverAt(1.0f, 0.0f);
  }));
  BindToLifetime(Hub::LevelGenerationStarted.Subscribe([this](auto) {
    building_ = true;
    CoverAt(1.0f, 0.0f);
  }));
  BindToLifetime(Hub::LevelGenerationCompleted.Subscribe([this](auto) {
    building_ = false;
    CoverAt(0.0f, _fadeInSeconds);
  }));
  Apply();
}

void ScreenFeedback::CoverAt(float target, float seconds) {
  coverTarget_ = std::clamp(target, 0.0f, 1.0f);
  if (seconds <= 0.0f) {
    cover_ = coverTarget_;
    coverSpeed_ = 0.0f;
  } else {
    coverSpeed_ = std::abs(coverTarget_ - cover_) / seconds;
  }
  Apply();
}

void ScreenFeedback::Update() {
  const float dt = engine::Time::UnscaledDelta();
  if (dimIn_ && (*dimIn_ -= dt) <= 0.0f) {
    dimIn_.reset();
    if (!building_) CoverAt(std::max(cover_, _endDim), _dimSeconds);
  }
  if (cover_ < coverTarget_) cover_ = std::min(coverTarget_, cover_ + coverSpeed_ * dt);
  if (cover_ > coverTarget_) cover_ = std::max(coverTarget_, cover_ - coverSpeed_ * dt);
  danger_ = _dangerSeconds > 0.0f ? std::max(0.0f, danger_ - dt / _dangerSeconds) : 0.0f;
  Apply();
}

void ScreenFeedback::Apply() {
  if (engine::ui::Image* edges = _edges.Get()) {
    engine::Color color = _dangerColor;
    // Quick to come, slower to go.
    color.a *= danger_ * (2.0f - danger_);
    edges->SetColor(color);
    edges->SetEnabled(danger_ > 0.0f);
  }
  if (engine::ui::Image* cover = _cover.Get()) {
    engine::Color color = cover->GetColor();
    color.a = cover_;
    cover->SetColor(color);
    cover->SetEnabled(cover_ > 0.0f);
  }
}

}  // namespace Feedback

#include "game/ui/leaderboard/leaderboard_item.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "game/core/update/update_system.h"
#include "game/core/utility/string_cache.h"

namespace UI {

using UpdateSys::UpdateSystem;

void LeaderboardItem::Describe(engine::assets::TypeDescription<LeaderboardItem>& d) {
  d.Field("_placeText", &LeaderboardItem::_placeText)
      .Field("_nameText", &LeaderboardItem::_nameText)
      .Field("_scoreText", &LeaderboardItem::_scoreText)
      .Field("_normalState", &LeaderboardItem::_normalState)
      .Field("_highlightState", &LeaderboardItem::_highlightState)
      .Field("_rectTransform", &LeaderboardItem::_rectTransform)
      .Field("_place", &LeaderboardItem::_place)
      .Field("_nickname", &LeaderboardItem::_nickname)
      .Field("_score", &LeaderboardItem::_score);
}

void LeaderboardItem::SetPlace(int value) {
  _place = value;
  if (_placeText) _placeText->SetText(Utility::StringCache::GetString(value));
}

void LeaderboardItem::SetNickname(const std::string& value) {
  _nickname = value;
  if (_nameText) _nameText->SetText(value);
}

void LeaderboardItem::SetScore(int value) {
  _score = value;
  if (_scoreText) _scoreText->SetText(Utility::StringCache::GetString(value));
}

void LeaderboardItem::Animate(int startPlace, int endPlace, int startScore, int endScore,
                              float duration) {
  _startPlace = static_cast<float>(startPlace);
  _endPlace = static_cast<float>(endPlace);
  _startScore = static_cast<float>(startScore);
  _endScore = static_cast<float>(endScore);
  _duration = duration;
  _startAnimTime = UpdateSystem::TimeTotal();
  _animating = true;
  UpdateSystem::StartUpdate(*this);
}

void LeaderboardItem::CompleteAnimation() {
  if (!_animating) return;
  Show(1.0f);
}

void LeaderboardItem::OnSystemUpdate(float) {
  float t = 1.0f;
  if (_duration > 0.0f) {
    t = std::clamp((UpdateSystem::TimeTotal() - _startAnimTime) / _duration, 0.0f, 1.0f);
  } else if (!std::exchange(_durationWarned, true)) {
    engine::Log::Warning("LeaderboardItem:: \"" + GetGameObject().Path() +
                         "\" was asked to count over a duration that is not positive; it shows "
                         "the end values at once");
  }
  Show(t);
}

void LeaderboardItem::Show(float t) {
  SetPlace(static_cast<int>(_startPlace + (_endPlace - _startPlace) * t));
  SetScore(static_cast<int>(_startScore + (_endScore - _startScore) * t));
  if (t < 1.0f) return;
  _animating = false;
  UpdateSystem::StopUpdate(*this);
}

void LeaderboardItem::OnDisable() {
  _animating = false;
  UpdateSystem::StopUpdate(*this);
}

void LeaderboardItem::ToggleHighlight(bool state) {
  if (_highlightState) _highlightState->SetActive(state);
  if (_normalState) _normalState->SetActive(!state);
}

}  // namespace UI

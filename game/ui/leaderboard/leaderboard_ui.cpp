#include "game/ui/leaderboard/leaderboard_ui.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "game/level/player/stats_tracker.h"
#include "game/progression/player_profile.h"

namespace UI {

using engine::Vector2;
using engine::Vector3;
using engine::tween::Tweens;
using Profile::PlayerProfile;

namespace {

const LeaderboardConfig& DefaultConfig() {
  static const LeaderboardConfig config;
  return config;
}

}  // namespace

void LeaderboardUI::Describe(engine::assets::TypeDescription<LeaderboardUI>& d) {
  d.Field("_config", &LeaderboardUI::_config)
      .Field("_playersNames", &LeaderboardUI::_playersNames)
      .Field("_itemsParent", &LeaderboardUI::_itemsParent)
      .Field("_itemsAmount", &LeaderboardUI::_itemsAmount)
      .Field("_itemsBellowPlayer", &LeaderboardUI::_itemsBellowPlayer)
      .Field("_itemTemplate", &LeaderboardUI::_itemTemplate)
      .Field("_topPoint", &LeaderboardUI::_topPoint)
      .Field("_bottomPoint", &LeaderboardUI::_bottomPoint)
      .Field("_spacing", &LeaderboardUI::_spacing)
      .Field("_startDelay", &LeaderboardUI::_startDelay)
      .Field("_itemScale", &LeaderboardUI::_itemScale)
      .Field("_scaleDuration", &LeaderboardUI::_scaleDuration)
      .Field("_firstScrollDuration", &LeaderboardUI::_firstScrollDuration)
      .Field("_secondScrollDuration", &LeaderboardUI::_secondScrollDuration);
}

std::span<const std::string_view> LeaderboardUI::CallbackMethods() const {
  static constexpr std::string_view kMethods[] = {kShowScoresMethod};
  return kMethods;
}

void LeaderboardUI::OnCallback(std::string_view) {
  ShowScores();
}

void LeaderboardUI::ShowScores() {
  CompleteAnimation();
  TakePlayerData();
  if (!MakeRows()) return;
  const float rowStep = LayOutRows();
  FillRows();
  if (_startScore != _finalScore) PlayAnimation(rowStep);
}

void LeaderboardUI::TakePlayerData() {
  const LeaderboardConfig& config = _config != nullptr ? *_config : DefaultConfig();
  // A place below 1 is never stored by the board: read it as a player who was never placed.
  std::int32_t place = PlayerProfile::PlaceInLeaderboard();
  if (place <= 0) place = config.StartPlayerPosition();
  if (place == 1) place = engine::Random::Range(_itemsAmount + 1, std::max(100, _itemsAmount + 2));
  const Player::StatsTracker* stats = Player::StatsTracker::Instance();
  _finalScore = PlayerProfile::Killings();
  _startScore = stats != nullptr ? stats->KillingsBeforeLevel() : _finalScore;
  _startPlace = place;
  int boost = config.PlayerBoost();
  boost = std::max(0, std::min(boost, _startPlace - 1));
  boost = std::max(0, std::min(boost, _finalScore - _startScore));
  _currentPlayerBoost = boost;
  _finalPlace = _startPlace - boost;
  PlayerProfile::SetPlaceInLeaderboard(_finalPlace);
}

bool LeaderboardUI::MakeRows() {
  const auto wanted = static_cast<std::size_t>(std::max(_itemsAmount, 0));
  if (_items.capacity() < wanted) _items.reserve(wanted);
  std::erase_if(_items, [](const engine::Ref<LeaderboardItem>& item) { return !item; });
  engine::Transform* parent = _itemsParent ? &_itemsParent->GetGameObject().GetTransform()
                                           : &GetGameObject().GetTransform();
  while (_items.size() < wanted && _itemTemplate != nullptr) {
    engine::GameObject* copy = engine::assets::Instantiate(*_itemTemplate, parent);
    LeaderboardItem* item = copy != nullptr ? copy->GetComponent<LeaderboardItem>() : nullptr;
    if (item == nullptr || item->Rect() == nullptr) {
      if (copy != nullptr) engine::Destroy(*copy);
      break;
    }
    _items.emplace_back(item);
  }
  if (_items.size() >= wanted && wanted > 0) return true;
  if (!std::exchange(_setupWarned, true)) {
    engine::Log::Warning("LeaderboardUI:: \"" + GetGameObject().Path() +
                         "\" cannot make its rows: it needs a row template whose root has a "
                         "LeaderboardItem with a _rectTransform, and _itemsAmount above 0; the "
                         "board stays empty, the player's place is still stored");
  }
  return false;
}

float LeaderboardUI::LayOutRows() {
  const int count = _itemsAmount;
  LeaderboardItem& last = Row(count - 1);
  const float rowStep = last.Rect()->Size().y + _spacing;
  if (_bottomPoint) last.Rect()->SetPosition(_bottomPoint->Position());
  const Vector2 bottom = last.Rect()->AnchoredPosition();
  for (int i = 0; i < count; ++i) {
    LeaderboardItem& row = Row(i);
    row.Rect()->SetAnchoredPosition(bottom +
                                    Vector2(0.0f, static_cast<float>(count - 1 - i) * rowStep));
    row.GetGameObject().GetTransform().SetLocalScale(Vector3(1.0f));
  }
  return rowStep;
}

const std::string& LeaderboardUI::RandomName() const {
  static const std::string kDefault = PlayersNames::_defaultName;
  return _playersNames != nullptr ? _playersNames->GetRandomName() : kDefault;
}

void LeaderboardUI::FillRows() {
  const int count = _itemsAmount;
  _playerItemId = std::clamp(count - _itemsBellowPlayer - 1, 0, count - 1);
  LeaderboardItem& player = Row(_playerItemId);
  player.GetGameObject().GetTransform().SetAsLastSibling();
  player.ToggleHighlight(true);
  player.SetPlace(_startPlace);
  player.SetNickname(PlayersNames::_defaultName);
  player.SetScore(_startScore);

  int score = _startScore - 1;
  for (int i = _playerItemId + 1; i < count; ++i) {
    LeaderboardItem& row = Row(i);
    row.SetPlace(_startPlace + (i - _playerItemId - 1));
    row.SetNickname(RandomName());
    row.SetScore(std::max(score, 0));
    score -= engine::Random::Range(1, 4);
  }
  const int boost = _currentPlayerBoost;
  int place = _startPlace - 1;
  for (int k = 0; k < boost && _playerItemId - 1 - k >= 0; ++k, --place) {
    LeaderboardItem& row = Row(_playerItemId - 1 - k);
    row.SetPlace(place);
    row.SetNickname(RandomName());
    const float share = static_cast<float>(k) / static_cast<float>(boost) *
                        static_cast<float>(_finalScore - _startScore - 2);
    row.SetScore(_startScore + 1 + static_cast<int>(share));
  }
  score = _finalScore;
  for (int i = _playerItemId - 1 - boost; i >= 0; --i, --place) {
    LeaderboardItem& row = Row(i);
    row.SetPlace(place);
    row.SetNickname(RandomName());
    score += engine::Random::Range(1, 4);
    row.SetScore(score);
  }
  for (int i = 0; i < count; ++i) {
    LeaderboardItem& row = Row(i);
    if (i != _playerItemId) row.ToggleHighlight(false);
    row.GetGameObject().SetActive(row.Place() > 0);
  }
}

void LeaderboardUI::PlayAnimation(float rowStep) {
  WarnOfDurations();
  const float scaleDuration = std::max(_scaleDuration, 0.0f);
  const float firstScroll = std::max(_firstScrollDuration, 0.0f);
  const float secondScroll = std::max(_secondScrollDuration, 0.0f);
  const int boost = _currentPlayerBoost;
  LeaderboardItem& player = Row(_playerItemId);
  engine::Transform& playerTransform = player.GetGameObject().GetTransform();

  _animSequence = Tweens::NewSequence();
  const float growAt = std::max(_startDelay, 0.0f);
  _animSequence.Insert(growAt, Tweens::Scale(playerTransform, Vector3(_itemScale), scaleDuration));
  const float scrollAt = growAt + scaleDuration + kPauseAfterGrowth;
  _animSequence.InsertCallback(scrollAt, [this] {
    if (LeaderboardItem* row = _items[static_cast<std::size_t>(_playerItemId)].Get())
      row->Animate(_startPlace, _finalPlace, _startScore, _finalScore, _firstScrollDuration);
  });
  const float firstShift = static_cast<float>(boost) * rowStep;
  for (int i = 0; i < _itemsAmount; ++i) {
    LeaderboardItem& row = Row(i);
    if (i == _playerItemId || !row.GetGameObject().ActiveSelf()) continue;
    const Vector2 start = row.Rect()->AnchoredPosition();
    _animSequence.Insert(
        scrollAt,
        Tweens::AnchoredMove(*row.Rect(), start - Vector2(0.0f, firstShift), firstScroll));
  }
  const float pauseAt = scrollAt + firstScroll;
  _animSequence.AppendInterval(kPauseAfterScroll);
  const float secondShift = static_cast<float>(boost + 1) * rowStep;
  const int firstSettled = std::max(_playerItemId - boost, 0);
  for (int i = firstSettled; i < _itemsAmount; ++i) {
    if (i == _playerItemId) continue;
    LeaderboardItem& row = Row(i);
    const Vector2 start = row.Rect()->AnchoredPosition();
    // The row ten above the player waits for the pause to end before it settles.
    const bool afterPause = i == firstSettled && _playerItemId - i == 10;
    _animSequence.Insert(
        afterPause ? pauseAt + kPauseAfterScroll : pauseAt,
        Tweens::AnchoredMove(*row.Rect(), start - Vector2(0.0f, secondShift), secondScroll));
  }
  _animSequence.AppendInterval(kWaitBeforeRenumbering);
  _animSequence.AppendCallback([this] {
    for (int i = std::max(_playerItemId - _currentPlayerBoost, 0); i < _itemsAmount; ++i) {
      LeaderboardItem* row = _items[static_cast<std::size_t>(i)].Get();
      if (row != nullptr && i != _playerItemId) row->SetPlace(row->Place() + 1);
    }
  });
  _animSequence.Append(Tweens::Scale(playerTransform, Vector3(1.0f), scaleDuration));
}

void LeaderboardUI::WarnOfDurations() {
  if (_scaleDuration > 0.0f && _firstScrollDuration > 0.0f && _secondScrollDuration > 0.0f) return;
  if (std::exchange(_durationsWarned, true)) return;
  engine::Log::Warning("LeaderboardUI:: \"" + GetGameObject().Path() +
                       "\" has a scale or scroll duration that is not positive; that step of the "
                       "climb jumps to its end");
}

void LeaderboardUI::CompleteAnimation() {
  if (!_animSequence.IsActive()) return;
  _animSequence.Complete();
  LeaderboardItem* player = _items[static_cast<std::size_t>(_playerItemId)].Get();
  if (player == nullptr) return;
  player->CompleteAnimation();
  player->SetPlace(_finalPlace);
  player->SetScore(_finalScore);
}

void LeaderboardUI::OnDisable() {
  CompleteAnimation();
}

}  // namespace UI

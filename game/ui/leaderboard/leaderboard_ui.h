#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/callback_list.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/leaderboard/leaderboard_config.h"
#include "game/ui/leaderboard/leaderboard_item.h"

namespace UI {

// The local leaderboard ranked by kills. Only the player's row is real: each showing lifts the
// player by a random number of places (at most one per kill of the level just played), stores
// the new place in the profile at once, makes up the rows around it and plays the climb: the
// player's row grows, counts up its place and score while the list slides past it, and the
// overtaken rows settle just below it. The scene runs `ShowScores` when the board shows
// ("ShowScores" is also a wired call). Completing or disabling the board jumps the climb to its
// end. Rows are made once from the template and reused.
class LeaderboardUI final : public engine::Component, public engine::ui::CallbackReceiver {
 public:
  static constexpr std::string_view kShowScoresMethod = "ShowScores";
  // The pauses of the climb that are not content.
  static constexpr float kPauseAfterGrowth = 0.5f;
  static constexpr float kPauseAfterScroll = 0.5f;
  static constexpr float kWaitBeforeRenumbering = 0.15f;

  static void Describe(engine::assets::TypeDescription<LeaderboardUI>& d);

  void ShowScores();
  void CompleteAnimation();
  bool IsAnimating() const { return _animSequence.IsActive(); }

  const std::vector<engine::Ref<LeaderboardItem>>& Items() const noexcept { return _items; }
  int PlayerItemId() const noexcept { return _playerItemId; }
  int CurrentPlayerBoost() const noexcept { return _currentPlayerBoost; }
  int StartPlace() const noexcept { return _startPlace; }
  int FinalPlace() const noexcept { return _finalPlace; }

  std::span<const std::string_view> CallbackMethods() const override;
  void OnCallback(std::string_view method) override;

  const LeaderboardConfig* _config = nullptr;
  const PlayersNames* _playersNames = nullptr;
  engine::Ref<engine::ui::RectTransform> _itemsParent;
  int _itemsAmount = 25;
  int _itemsBellowPlayer = 2;
  const engine::assets::Template* _itemTemplate = nullptr;
  // The top of the rows' area, for the scene's layout; the rows stack up from `_bottomPoint`.
  engine::Ref<engine::ui::RectTransform> _topPoint;
  engine::Ref<engine::ui::RectTransform> _bottomPoint;
  float _spacing = 5.0f;
  float _startDelay = 0.7f;
  float _itemScale = 1.25f;
  float _scaleDuration = 0.3f;
  float _firstScrollDuration = 0.7f;
  float _secondScrollDuration = 0.2f;

 protected:
  void OnDisable() override;

 private:
  void TakePlayerData();
  bool MakeRows();
  float LayOutRows();
  void FillRows();
  void PlayAnimation(float rowStep);
  void WarnOfDurations();
  const std::string& RandomName() const;
  LeaderboardItem& Row(int index) const { return *_items[static_cast<std::size_t>(index)]; }

  std::vector<engine::Ref<LeaderboardItem>> _items;
  int _playerItemId = 0;
  int _currentPlayerBoost = 0;
  int _startPlace = 0;
  int _finalPlace = 0;
  int _startScore = 0;
  int _finalScore = 0;
  engine::tween::Sequence _animSequence;
  bool _durationsWarned = false;
  bool _setupWarned = false;
};

}  // namespace UI

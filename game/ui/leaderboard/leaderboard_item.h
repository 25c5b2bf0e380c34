#pragma once

#include <string>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/update/updatables.h"

namespace UI {

// One row of the leaderboard: place, name and score, and the look of another player's row or of
// the player's own. `Animate` counts the place and the score from one value to another on the
// update system's clock; disabling the row stops the counting where it is.
class LeaderboardItem final : public engine::Component, public UpdateSys::IUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<LeaderboardItem>& d);

  int Place() const noexcept { return _place; }
  void SetPlace(int value);
  const std::string& Nickname() const noexcept { return _nickname; }
  void SetNickname(const std::string& value);
  int Score() const noexcept { return _score; }
  void SetScore(int value);

  // Counts over `duration` seconds; a duration that is not positive shows the end values at the
  // next frame (logged once per row).
  void Animate(int startPlace, int endPlace, int startScore, int endScore, float duration);
  // Shows the end values of a running count at once.
  void CompleteAnimation();
  bool IsAnimating() const noexcept { return _animating; }
  void ToggleHighlight(bool state);

  engine::ui::RectTransform* Rect() const noexcept { return _rectTransform.Get(); }

  void OnSystemUpdate(float deltaTime) override;

  engine::Ref<engine::ui::Text> _placeText;
  engine::Ref<engine::ui::Text> _nameText;
  engine::Ref<engine::ui::Text> _scoreText;
  engine::Ref<engine::GameObject> _normalState;
  engine::Ref<engine::GameObject> _highlightState;
  engine::Ref<engine::ui::RectTransform> _rectTransform;

 protected:
  void OnDisable() override;

 private:
  void Show(float t);

  int _place = 9999;
  std::string _nickname = "player";
  int _score = 999;
  float _startAnimTime = 0.0f;
  float _duration = 0.0f;
  float _startPlace = 0.0f;
  float _endPlace = 0.0f;
  float _startScore = 0.0f;
  float _endScore = 0.0f;
  bool _animating = false;
  bool _durationWarned = false;
};

}  // namespace UI

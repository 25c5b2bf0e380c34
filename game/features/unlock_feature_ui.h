#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/subject.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/tweening/scale_animation.h"
#include "game/core/update/updatables.h"

namespace Features {

class FeaturesManager;

// The win screen's view of the pair being unlocked: both hands' icons, two fills and a
// "{0}%" text. An add operation adds progress through the features manager and animates the
// fills from the old value to the new one, at `_evaluationSpeed` percent per second but never
// longer than `_maxEvaluationTime` seconds; the text counts up in whole percent (halves to
// even). When the fill arrives it plays both unlock animations if the pair was completed, then
// fires `AnimationComplete`. It is idle between animations.
class UnlockFeatureUI final : public engine::Component, public UpdateSys::IUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<UnlockFeatureUI>& d);

  engine::rx::Subject<engine::rx::Unit> AnimationComplete;

  bool NewFeatureUnlocked() const noexcept { return _newFeatureUnlocked; }
  bool AnimationIsPlaying() const noexcept { return _animationIsPlaying; }

  // Shows the current pair and its stored progress; the unlock animations stop and their
  // objects go back to scale 1.
  void Setup();
  // One won level's progress.
  void AddProgessForLevel();
  // Completes the pair.
  void AddFullProgress();
  void Evaluate() { AddProgessForLevel(); }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void OnDisable() override;

 private:
  FeaturesManager* Manager() const;
  void Animate(float from, float by);
  void Show(float percent);

  engine::Ref<engine::ui::Image> _firstIcon;
  engine::Ref<engine::ui::Image> _secondIcon;
  engine::Ref<engine::ui::Image> _firstProgressImage;
  engine::Ref<engine::ui::Image> _secondProgressImage;
  engine::Ref<Tweening::ScaleAnimation> _firstUnlockAnimation;
  engine::Ref<Tweening::ScaleAnimation> _secondUnlockAnimation;
  engine::Ref<engine::ui::Text> _progressText;
  float _evaluationSpeed = 0.1f;
  float _maxEvaluationTime = 1.0f;
  bool _newFeatureUnlocked = false;
  bool _animationIsPlaying = false;
  float _progress = 0.0f;
  float _progressSpeed = 0.0f;
  float _progressDest = 0.0f;
};

}  // namespace Features

#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "game/hands/preview/preview_hand.h"

namespace Hands::Preview {

// One preview stand: it holds a static model per hand it can show and an empty-hand model, and
// shows one of them (the laboratory's stands show the selected hands, the craft laboratory's the
// result of a pair). The stand slides between its normal and its selected position when the
// player picks the side it stands for.
//
// Showing and hiding activates and deactivates the models' objects, so what a stand shows is
// plain scene state: `Shown()` reads it back. A stand shows what it was last told; before the
// first call it shows what the scene data has active.
class PreviewHandChooser final : public engine::Component {
 public:
  // Content fields: "_emptyHand", "_hands", "_normalLocalPos", "_selectedLocalPos",
  // "_animDuration" (seconds).
  static void Describe(engine::assets::TypeDescription<PreviewHandChooser>& d);

  // Hides the empty-hand model, then shows every model whose id is `id` and hides the others.
  // An id that no model has leaves the stand empty: neither a hand nor the empty hand shows.
  void Choose(std::string_view id);
  // Hides every hand model, then shows the empty-hand model.
  void ChooseEmptyHand();
  // Slides the stand to its selected (true) or normal (false) local position over the slide's
  // duration. A new call takes over from wherever the last slide has got to.
  void ToggleSelection(bool state);

  // The hand models that are shown now, in list order (no more than one for a well-made stand).
  std::vector<const PreviewHand*> Shown() const;
  bool EmptyHandShown() const;
  const std::vector<engine::Ref<PreviewHand>>& Hands() const noexcept { return _hands; }
  const engine::GameObject* EmptyHand() const { return _emptyHand.Get(); }
  const engine::Vector3& NormalLocalPos() const noexcept { return _normalLocalPos; }
  const engine::Vector3& SelectedLocalPos() const noexcept { return _selectedLocalPos; }
  float AnimDuration() const noexcept { return _animDuration; }

 protected:
  void OnDestroy() override;

 private:
  void SetEmptyHandShown(bool shown);

  engine::Ref<engine::GameObject> _emptyHand;
  std::vector<engine::Ref<PreviewHand>> _hands;
  engine::Vector3 _normalLocalPos{0.0f};
  engine::Vector3 _selectedLocalPos{0.0f};
  float _animDuration = 0.25f;
  engine::tween::Tween _slide;
};

}  // namespace Hands::Preview

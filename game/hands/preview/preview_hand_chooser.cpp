#include "game/hands/preview/preview_hand_chooser.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace Hands::Preview {

void PreviewHandChooser::Describe(engine::assets::TypeDescription<PreviewHandChooser>& d) {
  d.Field("_emptyHand", &PreviewHandChooser::_emptyHand)
      .Field("_hands", &PreviewHandChooser::_hands)
      .Field("_normalLocalPos", &PreviewHandChooser::_normalLocalPos)
      .Field("_selectedLocalPos", &PreviewHandChooser::_selectedLocalPos)
      .Field("_animDuration", &PreviewHandChooser::_animDuration);
}

void PreviewHandChooser::Choose(std::string_view id) {
  SetEmptyHandShown(false);
  for (const engine::Ref<PreviewHand>& hand : _hands) {
    if (PreviewHand* model = hand.Get()) model->GetGameObject().SetActive(model->Id() == id);
  }
}

void PreviewHandChooser::ChooseEmptyHand() {
  for (const engine::Ref<PreviewHand>& hand : _hands) {
    if (PreviewHand* model = hand.Get()) model->GetGameObject().SetActive(false);
  }
  SetEmptyHandShown(true);
}

void PreviewHandChooser::ToggleSelection(bool state) {
  _slide.Kill();
  const engine::Vector3& end = state ? _selectedLocalPos : _normalLocalPos;
  _slide = engine::tween::Tweens::LocalMove(GetTransform(), end, std::max(0.0f, _animDuration));
}

std::vector<const PreviewHand*> PreviewHandChooser::Shown() const {
  std::vector<const PreviewHand*> shown;
  for (const engine::Ref<PreviewHand>& hand : _hands) {
    const PreviewHand* model = hand.Get();
    if (model != nullptr && model->GetGameObject().ActiveSelf()) shown.push_back(model);
  }
  return shown;
}

bool PreviewHandChooser::EmptyHandShown() const {
  const engine::GameObject* empty = _emptyHand.Get();
  return empty != nullptr && empty->ActiveSelf();
}

void PreviewHandChooser::OnDestroy() {
  _slide.Kill();
}

void PreviewHandChooser::SetEmptyHandShown(bool shown) {
  if (engine::GameObject* empty = _emptyHand.Get()) empty->SetActive(shown);
}

}  // namespace Hands::Preview

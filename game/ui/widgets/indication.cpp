#include "game/ui/widgets/indication.h"

#include "engine/core/transform.h"

namespace UI {

void Indication::Describe(engine::assets::TypeDescription<Indication>& d) {
  d.Field("_indicator", &Indication::_indicator).Field("_animation", &Indication::_animation);
}

void Indication::ToggleIndication(bool state) {
  if (engine::GameObject* indicator = _indicator.Get()) indicator->SetActive(state);
  Tweening::ScaleAnimation* animation = _animation.Get();
  if (state) {
    if (animation != nullptr) animation->Resume();
    return;
  }
  if (animation != nullptr) animation->Pause();
  GetTransform().SetLocalScale(engine::Vector3(1.0f));
}

void PauseTweenersOnState::Describe(engine::assets::TypeDescription<PauseTweenersOnState>& d) {
  d.Field("_animation", &PauseTweenersOnState::_animation);
}

void PauseTweenersOnState::OnEnable() {
  if (Tweening::ScaleAnimation* animation = _animation.Get()) animation->Resume();
}

void PauseTweenersOnState::OnDisable() {
  if (Tweening::ScaleAnimation* animation = _animation.Get()) animation->Pause();
}

}  // namespace UI

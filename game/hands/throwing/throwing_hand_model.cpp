#include "game/hands/throwing/throwing_hand_model.h"

#include "game/hands/control/hand.h"

namespace Hands {

void ThrowingHandModel::Describe(engine::assets::TypeDescription<ThrowingHandModel>& d) {
  d.Field("_renderer", &ThrowingHandModel::_renderer)
      .Field("_animator", &ThrowingHandModel::_animator);
}

void ThrowingHandModel::Throw() {
  AnimationThrow.OnNext();
}

void ThrowingHandModel::SetMaterial(const engine::render::Material* material) {
  if (engine::render::Renderer* renderer = _renderer.Get())
    WearOnGlove(*renderer, GetGameObject(), material);
}

bool ThrowingHandModel::OnAnimationEvent(const engine::anim::AnimationEvent& event) {
  // An event of another name fires nothing and returns false.
  if (event.function != "Throw") return false;
  Throw();
  return true;
}

}  // namespace Hands

/*
 * Gives the shared thrown blade a knife's sweep radius and its resting pose.
 */
#include "game/hands/throwing/knife.h"

#include "engine/core/transform.h"

namespace Hands {

void Knife::Describe(engine::assets::TypeDescription<Knife>& d) {
  d.Inherit<ThrownBlade>();
}

float Knife::CheckRadius() const {
  // The sphere swept along a knife's blade.
  return 0.2f;
}

void Knife::OrientStuck() {
  // A zero direction has no facing to look along, so the current rotation is kept.
  if (Direction() != engine::Vector3(0.0f))
    GetTransform().SetRotation(engine::LookRotation(Direction()));
  if (engine::Transform* model = _model.Get()) model->SetLocalRotation(engine::IdentityRotation);
}

}  // namespace Hands

/*
 * Supplies the defaults that hands share: an id read through the virtual Config, a skin applied to
 * the renderer, and a reset of the local pose.
 */
#include "game/hands/control/hand.h"

#include "engine/core/transform.h"

namespace Hands {

void Hand::Describe(engine::assets::TypeDescription<Hand>& d) {
  d.Field("_renderer", &Hand::_renderer);
}

std::string Hand::Id() const {
  const Data::Hands::HandConfig* config = Config();
  return config != nullptr ? config->Id() : std::string();
}

void Hand::SetSkin(const Skins::HandSkinConfig* config) {
  // A null skin leaves the current material in place.
  if (config == nullptr) return;
  if (engine::render::Renderer* renderer = _renderer.Get())
    renderer->SetSharedMaterial(config->Material());
}

void AimingHand::ResetToInitialState() {
  GetTransform().SetLocalPosition(engine::Vector3(0.0f));
  GetTransform().SetLocalEulerAngles(engine::Vector3(0.0f));
}

}  // namespace Hands

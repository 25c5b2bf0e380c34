#include "game/hands/control/hand.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_name.h"

namespace Hands {

void Hand::Describe(engine::assets::TypeDescription<Hand>& d) {
  d.Field("_renderer", &Hand::_renderer);
}

std::string Hand::Id() const {
  const Data::Hands::HandConfig* config = Config();
  return config != nullptr ? config->Id() : std::string();
}

std::string Hand::ClassName() const {
  const std::string full = engine::TypeName(typeid(*this));
  const std::size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

void WearOnGlove(engine::render::Renderer& glove, const engine::GameObject& hand,
                 const engine::render::Material* material) {
  const engine::render::Material* worn = glove.SharedMaterial();
  std::vector<engine::render::Renderer*> parts;
  hand.GetComponentsInChildren(parts, true);
  for (engine::render::Renderer* part : parts)
    if (part != &glove && worn != nullptr && part->SharedMaterial() == worn)
      part->SetSharedMaterial(material);
  glove.SetSharedMaterial(material);
}

void Hand::SetSkin(const Skins::HandSkinConfig* config) {
  if (config == nullptr) return;
  if (engine::render::Renderer* renderer = _renderer.Get())
    WearOnGlove(*renderer, GetGameObject(), config->Material());
}

void AimingHand::ResetToInitialState() {
  GetTransform().SetLocalPosition(engine::Vector3(0.0f));
  GetTransform().SetLocalEulerAngles(engine::Vector3(0.0f));
}

}  // namespace Hands

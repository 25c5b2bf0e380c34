#pragma once

#include <string>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/ray.h"
#include "engine/render/renderer.h"
#include "game/hands/config/hand_config.h"
#include "game/progression/skins/skin_config.h"

namespace Hands {

class Aim;

// `glove` and every renderer under `hand` that wears the glove's material now wear `material`.
void WearOnGlove(engine::render::Renderer& glove, const engine::GameObject& hand,
                 const engine::render::Material* material);

// A weapon hand: what the hand controllers drive. Each hand reads its numbers from its
// configuration, and wears its skin on its mesh renderer.
class Hand : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<Hand>& d);

  // The configuration the hand reads, or null when its scene gives none.
  virtual const Data::Hands::HandConfig* Config() const = 0;
  // Whether a configuration is of the family this hand reads (the content validator checks
  // every hand's configuration with it).
  virtual bool TakesConfig(const Data::Hands::HandConfig& config) const = 0;
  // The hand id, from the configuration; empty without one.
  virtual std::string Id() const;
  // The weapon is in the hand and may attack.
  virtual bool WeaponReady() const = 0;
  // By default the glove (the mesh renderer, and every part of the hand that wears the same
  // material: palm, fingers, thumb) takes the skin's material.
  virtual void SetSkin(const Skins::HandSkinConfig* config);

  // "KnifeHand": the class, as warnings name it.
  std::string ClassName() const;

 protected:
  engine::Ref<engine::render::Renderer> _renderer;
};

// A hand that aims while a finger is held and dragged.
class AimingHand : public Hand {
 public:
  // By default local position and local rotation back to zero.
  virtual void ResetToInitialState();
  virtual void StartAiming(Aim& aim) = 0;
  virtual void EndAiming(Aim& aim) = 0;
  virtual void TakeAim(Aim& aim, float deltaTime) = 0;
};

// Driven by the aim scheme: hold and drag to aim and attack continuously.
class AimHand : public AimingHand {};

// Driven by the aim-and-tap scheme: aims as an aim hand, and a quick tap fires once.
class AimTapHand : public AimingHand {
 public:
  virtual void Tap(const engine::Ray& ray) = 0;
};

// Driven by the tap scheme: each quick tap fires once along the tap's ray.
class TapHand : public Hand {
 public:
  virtual void Tap(const engine::Ray& ray) = 0;
};

}  // namespace Hands

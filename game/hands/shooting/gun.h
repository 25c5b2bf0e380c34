#pragma once

#include <string>

#include "engine/assets/template.h"
#include "engine/assets/type_description.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask_field.h"
#include "game/hands/config/projectile_hand_config.h"
#include "game/hands/control/hand.h"
#include "game/hands/throwing/projectile_element.h"

namespace Hands {

// Why a shooting hand's configuration cannot fire, or empty: its cool-down is 1 ÷ `_fireRate`,
// and projectiles that do not fly or live never reach anything. Configurations of other families
// have none.
std::string ShootConfigProblem(const Data::Hands::HandConfig& config);

// Whether copies of `source` carry a P on their root.
template <class P>
bool TemplateMakes(const engine::assets::Template& source) {
  const auto& objects = source.GetBlueprint().objects;
  if (objects.empty()) return false;
  for (const auto& component : objects.front().components)
    if (component.type != nullptr && component.type->fields == &engine::assets::DescriptionOf<P>())
      return true;
  return false;
}

// What the content validator asks of a hand that fires pooled projectiles.
class Shooter {
 public:
  virtual ~Shooter() = default;
  // Why the hand cannot fire, or empty.
  virtual std::string ShotProblem() const = 0;
  virtual const engine::assets::Template* ProjectileTemplate() const = 0;
};

// What the shooting hands do alike: a hand that cannot fire says why once and fires nothing, and
// a shot takes a projectile from its pool at the muzzle, set up from the hand's configuration.
class Gun {
 public:
  // Why a hand with these parts cannot fire, or empty; `projectile` names the component its
  // template must give.
  template <class P>
  static std::string Problem(const Data::Hands::ProjectileHandConfig* config,
                             const engine::assets::Template* source,
                             const engine::Transform* muzzle, const char* projectile) {
    if (config == nullptr) return "it has no configuration";
    if (std::string problem = ShootConfigProblem(*config); !problem.empty())
      return "its configuration " + config->AssetPath() + " is unusable: " + problem;
    if (source == nullptr) return "it has no projectile template";
    if (!TemplateMakes<P>(*source))
      return "its projectile template " + source->AssetPath() + " has no " + projectile;
    if (muzzle == nullptr) return "it has no muzzle (_shootOrigin)";
    return {};
  }

  // Whether the hand may fire, given its problem; the first refusal is logged as a warning.
  bool Allows(const Hand& hand, const std::string& problem);

  // A projectile of `source` in service at the muzzle, flying along `direction` with the
  // configuration's numbers; null when the pool gives none.
  template <class P>
  static P* Load(const engine::assets::Template& source, const engine::Transform& muzzle,
                 const Data::Hands::ProjectileHandConfig& config, engine::physics::LayerMask layers,
                 const engine::Vector3& direction) {
    P* projectile = TakeProjectile<P>(&source);
    if (projectile == nullptr) return nullptr;
    projectile->GetTransform().SetPosition(muzzle.Position());
    projectile->Element = config.Element();
    projectile->SetDirection(direction);
    projectile->Lifetime = config.ProjectileLifetime();
    projectile->Speed = config.ProjectileSpeed();
    projectile->Damage = config.ProjectileDamage();
    projectile->Effect = config.Condition();
    projectile->Layers = layers;
    return projectile;
  }

 private:
  bool reported_ = false;
};

}  // namespace Hands

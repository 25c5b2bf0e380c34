/*
 * Extends the beam's hit on a collider with a pooled puddle effect. The base handling runs first
 * on each hit; then early exits check the collider, the layer, the interval and the slope before
 * an effect is taken from the pool, placed and played.
 */
#include "game/hands/beam/water_hand.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/environment/fx/particle_fx.h"

namespace Hands {

namespace {
// Puddles sit just above the ground so that they do not flicker into it.
constexpr float kPuddleLift = 0.01f;

// Only ground that faces straight up holds water.
bool FacesUp(const engine::Vector3& normal) {
  const engine::Vector3 off = normal - engine::Axis::Up;
  // Compares the squared length, so the normal may differ from up by less than 1e-5; a 1 degree
  // slope gives about 3e-4 and fails.
  return glm::dot(off, off) < 1e-10f;
}
}  // namespace

void WaterHand::Describe(engine::assets::TypeDescription<WaterHand>& d) {
  d.Inherit<BeamHand>()
      .Field("_groundLayers", &WaterHand::_groundLayers)
      .Field("_waterPoolFX", &WaterHand::_waterPoolFX)
      .Field("_fxInterval", &WaterHand::_fxInterval);
}

void WaterHand::OnHitCollider(const engine::physics::RaycastHit& hit, const engine::Vector3& dir,
                              float deltaTime) {
  BeamHand::OnHitCollider(hit, dir, deltaTime);
  const engine::physics::Collider* collider = hit.GetCollider();
  if (collider == nullptr || _waterPoolFX == nullptr) return;
  const float now = engine::Time::GameTime();
  if (!_groundLayers.Contains(collider->GetGameObject().Layer()) ||
      now <= _fxLastTime + _fxInterval || !FacesUp(hit.normal)) {
    return;
  }
  FX::ParticleFX* puddle = Pooling::PoolingExt::Pool<FX::ParticleFX>(*_waterPoolFX);
  if (puddle == nullptr) return;
  puddle->SetPosition(hit.point + engine::Axis::Up * kPuddleLift);
  puddle->Play();
  // Set only once a puddle has played, so a null from the pool does not use up the interval.
  _fxLastTime = now;
}

}  // namespace Hands

#include "game/hands/beam/beam_hand.h"

#include <glm/geometric.hpp>

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/hands/control/aim.h"

namespace Hands {

namespace {
// Below this distance between muzzle and aim point there is no usable direction.
constexpr float kShortestAim = 1e-5f;
}  // namespace

void BeamHand::Describe(engine::assets::TypeDescription<BeamHand>& d) {
  d.Inherit<ContinuousHand>()
      .Field("_config", &BeamHand::_config)
      .Field("_rayOirign", &BeamHand::_rayOirign)
      .Field("_maxDistance", &BeamHand::_maxDistance)
      .Field("_layers", &BeamHand::_layers);
}

void BeamHand::Awake() {
  ContinuousHand::Awake();
  if (!_rayOirign) {
    engine::Log::Warning("BeamHand:: \"" + GetGameObject().Path() +
                         "\" has no muzzle (_rayOirign); it does not fire.");
  }
}

bool BeamHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  return dynamic_cast<const Data::Hands::BeamHandConfig*>(&config) != nullptr;
}

void BeamHand::TakeAim(Aim& aim, float deltaTime) {
  const engine::Transform* muzzle = _rayOirign.Get();
  if (muzzle == nullptr) return;
  const engine::Vector3 origin = muzzle->Position();
  const engine::Vector3 toAim = aim.TargetPosition() - origin;
  const float length = glm::length(toAim);
  // Avoids dividing by a length near zero. The zero direction also makes the beam end at its
  // start, as zero times `_maxDistance` adds nothing.
  const engine::Vector3 direction = length < kShortestAim ? engine::Vector3(0.0f) : toAim / length;

  std::optional<engine::physics::RaycastHit> hit;
  // The ray does not stop at the aim point: with a reach of 25 and an aim point 3 units away, it
  // can still hit something at 20.
  if (length >= kShortestAim)
    hit = engine::physics::Physics::Raycast({origin, direction}, _maxDistance, _layers);
  FX::BeamFX* beam = _beamFX.Get();
  if (hit) {
    OnHitCollider(*hit, muzzle->Forward(), deltaTime);
    if (beam != nullptr) {
      beam->SetStart(origin);
      beam->SetEnd(hit->point);
    }
  } else if (beam != nullptr) {
    beam->SetStart(origin);
    beam->SetEnd(origin + direction * _maxDistance);
  }
}

void BeamHand::OnHitCollider(const engine::physics::RaycastHit& hit, const engine::Vector3& dir,
                             float deltaTime) {
  const engine::physics::Collider* collider = hit.GetCollider();
  if (collider == nullptr) return;
  if (auto* damagable =
          Utility::ReferencingUtility::GetPhysRef<Data::Contracts::IDamagable>(*collider)) {
    Damage(*damagable, deltaTime);
    if (auto* enemy = dynamic_cast<Enemies::Enemy*>(damagable->Target()))
      OnHitEnemy(*enemy, deltaTime);
  }
  if (_config == nullptr) return;
  const engine::GameObject& object = collider->GetGameObject();
  if (auto* bone = object.GetComponent<Enemies::EnemyBone>()) {
    PushBone(*bone, dir, hit.point);
  } else if (auto* body = object.GetComponent<engine::physics::Rigidbody>()) {
    body->AddForceAtPosition(dir * _config->PushForce(), hit.point);
  }
}

void BeamHand::PushBone(Enemies::EnemyBone& bone, const engine::Vector3& dir,
                        const engine::Vector3& point) {
  if (_config != nullptr && _config->PuppetPushForce() != 0.0f)
    bone.HitMuscle(dir * _config->PuppetPushForce(), point);
}

void BeamHand::OnHitEnemy(Enemies::Enemy&, float) {}

}  // namespace Hands

#include "game/hands/special/bunny_hand.h"

#include <glm/geometric.hpp>

#include <optional>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "game/core/hub/hub.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/beam/continuous_hand.h"
#include "game/hands/control/aim.h"

namespace Hands {

namespace {
constexpr float kShortestAim = 1e-5f;
const engine::Vector3 kWorldRight(1.0f, 0.0f, 0.0f);
}  // namespace

void BunnyHand::Describe(engine::assets::TypeDescription<BunnyHand>& d) {
  d.Inherit<Hand>()
      .Field("_config", &BunnyHand::_config)
      .Field("_eyeOffset", &BunnyHand::_eyeOffset)
      .Field("_rayOirign", &BunnyHand::_rayOirign)
      .Field("_maxDistance", &BunnyHand::_maxDistance)
      .Field("_layers", &BunnyHand::_layers)
      .Field("_animator", &BunnyHand::_animator)
      .Field("_bunnyAnimator", &BunnyHand::_bunnyAnimator)
      .Field("Bunny", &BunnyHand::Bunny)
      .Field("_knife", &BunnyHand::_knife)
      .Field("_beamFX", &BunnyHand::_beamFX)
      .Field("_soundPlayer", &BunnyHand::_soundPlayer);
}

bool BunnyHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  return dynamic_cast<const Data::Hands::BeamHandConfig*>(&config) != nullptr;
}

void BunnyHand::Awake() {
  if (_config == nullptr || !_rayOirign) {
    engine::Log::Warning("BunnyHand:: \"" + GetGameObject().Path() +
                         "\" has no configuration or no eyes (_rayOirign); its lasers hurt "
                         "nothing.");
  }
  BindToLifetime(Data::Hub::SwitchHand.Subscribe([this] {
    _fetch.Switch({_animator.Get(), _bunnyAnimator.Get()});
  }));
}

void BunnyHand::OnEnable() {
  _fetch.Hide(Bunny.Get());
}

void BunnyHand::ResetToInitialState() {
  AimHand::ResetToInitialState();
  ToggleLasers(false);
}

void BunnyHand::StartAiming(Aim&) {
  ToggleLasers(true);
  SetAttacking(true);
  if (Sounds::LoopSoundPlayer* sound = _soundPlayer.Get()) sound->Play();
}

void BunnyHand::EndAiming(Aim&) {
  ToggleLasers(false);
  SetAttacking(false);
  if (Sounds::LoopSoundPlayer* sound = _soundPlayer.Get()) sound->SmoothPause();
}

void BunnyHand::TakeAim(Aim& aim, float deltaTime) {
  const engine::Transform* eyes = _rayOirign.Get();
  if (eyes == nullptr) return;
  const engine::Vector3 origin = eyes->Position();
  const engine::Vector3 d = aim.TargetPosition() - origin;
  const float length = glm::length(d);
  std::optional<engine::physics::RaycastHit> hit;
  if (length >= kShortestAim)
    hit = engine::physics::Physics::Raycast({origin, d / length}, _maxDistance, _layers);
  const engine::Vector3 end = hit ? hit->point : origin + d * _maxDistance;
  // The blade first, so that a cut follows the lasers of this step.
  if (engine::meshcut::Blade* knife = _knife.Get()) {
    knife->GetTransform().SetPosition(end);
    knife->GetTransform().LookAt(origin);
  }
  if (hit) {
    if (const engine::physics::Collider* collider = hit->GetCollider())
      Damage(*collider, deltaTime);
  }
  for (std::size_t i = 0; i < _beamFX.size() && i < 2; ++i) {
    if (FX::BeamFX* laser = _beamFX[i].Get()) {
      const engine::Vector3 side = kWorldRight * (i == 0 ? -_eyeOffset : _eyeOffset);
      laser->SetStart(origin + side);
      laser->SetEnd(end + side);
    }
  }
}

void BunnyHand::Damage(const engine::physics::Collider& collider, float deltaTime) {
  if (_config == nullptr) return;
  auto* damagable = Utility::ReferencingUtility::GetPhysRef<Data::Contracts::IDamagable>(collider);
  if (damagable == nullptr) return;
  auto* enemy = dynamic_cast<Enemies::Enemy*>(damagable->Target());
  if (enemy != nullptr && !LaserDamageActive) return;
  damagable->TakeDamage(ContinuousHand::GetDamageFor(*_config, damagable->Type()) * deltaTime,
                        _config->Element());
  damagable->ApplyCondition(_config->Condition());
  if (enemy == nullptr) return;
  if (engine::meshcut::Blade* knife = _knife.Get()) knife->BeginNewCut();
  enemy->AddSlice();
}

void BunnyHand::SetAttacking(bool attacking) {
  for (const auto& ref : {_animator, _bunnyAnimator})
    if (engine::anim::Animator* animator = ref.Get())
      animator->SetBool(kAttackingParameter, attacking);
}

void BunnyHand::ToggleLasers(bool state) {
  for (const auto& ref : _beamFX)
    if (FX::BeamFX* laser = ref.Get()) laser->GetGameObject().SetActive(state);
}

}  // namespace Hands

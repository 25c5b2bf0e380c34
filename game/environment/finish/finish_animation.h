#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/core/audio/audio_event.h"
#include "game/core/update/updatables.h"

namespace Envirnoment {

// The set piece at the finish of a level. Hidden until the hub's `PlayFinishAnimation` (fired by
// the finish stop when it activates); then the character shows and walks straight to `_target`
// at `_moveSpeed`, the finish camera takes over (its object is activated), and `_particlesDelay`
// seconds later the win sound and every particle system of `_particles` play. It fires
// `FinishAnimationStarted` (the player's hands slide away) and, on arrival, sets the animator's
// trigger "Turn". A speed of 0 or less puts the character on its mark at once (logged once).
class FinishAnimation final : public engine::Component, public UpdateSys::IUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<FinishAnimation>& d);

  float MoveSpeed() const noexcept { return _moveSpeed; }
  const engine::Transform* Target() const noexcept { return _target.Get(); }
  bool IsWalking() const noexcept { return _walking; }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Play();
  engine::Routine Celebrate();

  engine::Ref<engine::anim::Animator> _animator;
  engine::Ref<engine::GameObject> _character;
  engine::Ref<engine::GameObject> _camera;
  const Audio::AudioEvent* _winSound = nullptr;
  float _particlesDelay = 1.0f;
  std::vector<engine::Ref<engine::render::ParticleSystem>> _particles;
  engine::Ref<engine::Transform> _target;
  float _moveSpeed = 1.0f;

  bool _walking = false;
  bool _warnedOfSpeed = false;
};

}  // namespace Envirnoment

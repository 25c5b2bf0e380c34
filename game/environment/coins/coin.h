#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/core/audio/audio_event.h"
#include "game/core/update/updatables.h"
#include "game/objects/tracked_pool_element.h"

namespace Envirnoment {

// A coin a broken box drops. Taken from its pool it credits `_currency` to the player's balance
// at once (before the level's tracker keeps it, so a box that breaks during a cleanup still gave
// its coin), pops up and spins, and returns itself after `_lifetime` seconds of the frame pass.
class Coin final : public Levels::TrackedPoolElement, public UpdateSys::IUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<Coin>& d);

  // The pop and spin of the model, with its sound.
  void PlayAnimation();
  void Decommission() override;

  void OnSystemUpdate(float deltaTime) override;

  float TimeLeft() const noexcept { return _timer; }

 protected:
  void OnCommission() override;
  void OnDisable() override;

 private:
  int _currency = 1;
  float _lifetime = 2.0f;
  engine::Vector3 _startPos{0.0f};
  engine::Vector3 _upPos{0.0f};
  engine::Ref<engine::render::ParticleSystem> _particleSystem;
  engine::Ref<engine::Transform> _coinModel;
  const Audio::AudioEvent* _sound = nullptr;
  float _timer = 0.0f;
  engine::tween::Sequence _animation;
};

}  // namespace Envirnoment

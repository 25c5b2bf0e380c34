#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/core/audio/audio_event.h"
#include "game/core/update/updatables.h"
#include "game/environment/obstacles/obstacle.h"

namespace Envirnoment {

// A box that breaks into pieces and drops a coin. After `_fadeoutDelay` seconds the pieces
// shrink away over `_fadeoutDuration` and are hidden; the box is registered only while they do.
// The pieces stay where they are in the level, and go with it.
class Box final : public Obstacle, public UpdateSys::IUpdatable {
 public:
  // Content fields: those of every obstacle, "_coinTemplate", "_breakSound", "_mainCollider",
  // "_mainRigidbody", "_mainRenderer", "_shards", "_fadeoutDelay", "_fadeoutDuration".
  static void Describe(engine::assets::TypeDescription<Box>& d);

  float FadeoutDuration() const noexcept { return _fadeoutDuration; }
  bool IsFading() const noexcept { return _fading; }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Break() override;
  void OnDisable() override;

 private:
  void DropCoin() const;

  const engine::assets::Template* _coinTemplate = nullptr;
  const Audio::AudioEvent* _breakSound = nullptr;
  engine::Ref<engine::physics::Collider> _mainCollider;
  engine::Ref<engine::physics::Rigidbody> _mainRigidbody;
  engine::Ref<engine::render::Renderer> _mainRenderer;
  std::vector<engine::Ref<engine::GameObject>> _shards;
  float _fadeoutDelay = 0.8f;
  float _fadeoutDuration = 0.5f;
  float _fadeoutTimer = 0.0f;
  float _fadeoutStartTime = 0.0f;
  engine::Vector3 _startScale{1.0f};
  bool _fading = false;
};

}  // namespace Envirnoment

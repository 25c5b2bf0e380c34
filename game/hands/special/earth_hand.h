#pragma once

#include <string_view>

#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/math.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/audio/audio_event.h"
#include "game/hands/config/thrown_body_hand_config.h"
#include "game/hands/control/hand.h"
#include "game/hands/throwing/throwing_hand_model.h"

namespace Hands {

// Holds a boulder, aims while the finger is held (a line from the launch point to the aim
// point) and throws when it lifts: the model plays "Attack", the held boulder grows, and at the
// clip's "Throw" key frame a pooled `Boulder` leaves along the last aim. Ready again
// `_reloadDuration` after the release. A lift while not ready throws nothing and is not
// remembered; once the level is won or lost no throw starts until the hand is reset.
class EarthHand final : public AimHand {
 public:
  static constexpr std::string_view kAimingParameter = "IsAiming";
  static constexpr const char* kAttackTrigger = "Attack";

  static void Describe(engine::assets::TypeDescription<EarthHand>& d);

  const Data::Hands::HandConfig* Config() const override { return _config; }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  // Aiming is always possible; whether a lift throws is `BoulderReady`.
  bool WeaponReady() const override { return true; }
  void ResetToInitialState() override;
  void StartAiming(Aim& aim) override;
  void EndAiming(Aim& aim) override;
  void TakeAim(Aim& aim, float deltaTime) override;

  bool BoulderReady() const noexcept { return _boulderReady; }
  const engine::Vector3& ThrowDirection() const noexcept { return _throwDirection; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Release();
  engine::Routine Reload();
  engine::Transform& Origin() const;
  void SetAimLine(bool shown);
  void SetAiming(bool aiming);
  void SetHeldScale(float scale);

  const Data::Hands::EarthHandConfig* _config = nullptr;
  engine::Ref<engine::Transform> _boulderOrigin;
  const engine::assets::Template* _boulderTemplate = nullptr;
  engine::Ref<engine::GameObject> _fakeBoulder;
  float _boulderStartScale = 0.25f;
  float _boulderEndScale = 1.0f;
  float _boulderScaleDuration = 0.5f;
  float _reloadDuration = 1.0f;
  engine::Ref<ThrowingHandModel> _model;
  engine::Ref<engine::render::LineRenderer> _aimLine;
  const Audio::AudioEvent* _boulderThrowSound = nullptr;
  bool _boulderReady = true;
  engine::Vector3 _throwDirection{0.0f};

  // A throw started and its release frame not yet reached.
  bool _throwPending = false;
  // The level ended: no throw until the next reset.
  bool _levelOver = false;
  bool _slowBoulderReported = false;
  bool _noBoulderReported = false;
  engine::tween::Tween _growth;
};

}  // namespace Hands

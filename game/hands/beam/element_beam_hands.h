/*
 * Declares six final subclasses of BeamHand, one for each elemental kind of configuration. They
 * override the same three virtuals: TakesConfig answers whether a given configuration suits the
 * hand, Awake prepares the hand, and OnHitEnemy gets the enemy together with the step's delta.
 * What links them is a typed configuration pointer, null until it is set, which gives access to
 * the rate or threshold declared in beam_hand_config.h.
 */
#pragma once

#include "engine/assets/describe.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/beam/beam_hand.h"
#include "game/hands/config/beam_hand_config.h"

namespace Hands {

// Element variants: each views the configuration as its own kind when it wakes and adds one
// effect on a hit enemy every step.
class BlackHoleHand final : public BeamHand {
 public:
  static void Describe(engine::assets::TypeDescription<BlackHoleHand>& d) { d.Inherit<BeamHand>(); }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  // Black-hole power at `BlackHoleExpandSpeed` per second; the body opens a hole once it is high.
  void OnHitEnemy(Enemies::Enemy& enemy, float deltaTime) override;

 protected:
  void Awake() override;

 private:
  // Non-owning view of an authored record, typed so that BlackHoleExpandSpeed can be read without
  // a cast on each step. Describe does not list it, so it is not a content field.
  const Data::Hands::BlackHoleHandConfig* _blackHoleHandConfig = nullptr;
};

class DarkHand final : public BeamHand {
 public:
  static void Describe(engine::assets::TypeDescription<DarkHand>& d) { d.Inherit<BeamHand>(); }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  // Dissolves an enemy whose health ratio is at or below `HealthToDissolve`.
  void OnHitEnemy(Enemies::Enemy& enemy, float deltaTime) override;

 protected:
  void Awake() override;

 private:
  // At the default threshold of 0.25 an enemy with 20 of 100 health left qualifies, and one with
  // 30 does not.
  const Data::Hands::DarkHandConfig* _darkHandConfig = nullptr;
};

class GlassHand final : public BeamHand {
 public:
  static void Describe(engine::assets::TypeDescription<GlassHand>& d) { d.Inherit<BeamHand>(); }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  void OnHitEnemy(Enemies::Enemy& enemy, float deltaTime) override;

 protected:
  void Awake() override;

 private:
  const Data::Hands::GlassHandConfig* _glassLiquidHandConfig = nullptr;
};

class IceHand final : public BeamHand {
 public:
  static void Describe(engine::assets::TypeDescription<IceHand>& d) { d.Inherit<BeamHand>(); }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  void OnHitEnemy(Enemies::Enemy& enemy, float deltaTime) override;

 protected:
  void Awake() override;

 private:
  const Data::Hands::IceHandConfig* _iceLiquidHandConfig = nullptr;
};

class MeltHand final : public BeamHand {
 public:
  static void Describe(engine::assets::TypeDescription<MeltHand>& d) { d.Inherit<BeamHand>(); }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  void OnHitEnemy(Enemies::Enemy& enemy, float deltaTime) override;

 protected:
  void Awake() override;

 private:
  const Data::Hands::MeltHandConfig* _meltLiquidHandConfig = nullptr;
};

class MetalLiquidHand final : public BeamHand {
 public:
  // The description only takes over that of BeamHand; the tunable rate of this variant lives in
  // its configuration class instead.
  static void Describe(engine::assets::TypeDescription<MetalLiquidHand>& d) {
    d.Inherit<BeamHand>();
  }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  void OnHitEnemy(Enemies::Enemy& enemy, float deltaTime) override;

 protected:
  void Awake() override;

 private:
  const Data::Hands::MetalLiquidHandConfig* _metalLiquidHandConfig = nullptr;
};

}  // namespace Hands

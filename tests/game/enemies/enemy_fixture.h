#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/core/pooling/pool_element_base.h"
#include "game/enemies/body/black_hole_contract.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/elements/condition.h"
#include "game/enemies/enemy/enemy.h"
#include "game/enemies/movement/enemy_movement.h"
#include "game/enemies/protection/protective_element_contract.h"
#include "tests/game/core/update_fixture.h"

namespace Pooling {
class AutoPooler;
class GenericPooler;
}  // namespace Pooling

namespace testing_support {

// A movement that only notes what it is told; tests decide when it arrives.
class ScriptedMovement final : public Enemies::EnemyMovement {
 public:
  static void Describe(engine::assets::TypeDescription<ScriptedMovement>& d) {
    d.Inherit<EnemyMovement>();
  }
  bool DestReached() const override { return reached; }
  void SetDestination(const engine::Vector3& dest) override {
    calls.push_back("destination");
    destination = dest;
    SetHasDestination(true);
  }
  void Move() override {
    calls.push_back("move");
    IsMoving.SetValue(true);
  }
  void Stop() override {
    calls.push_back("stop");
    IsMoving.SetValue(false);
  }
  void DisablePhysics() override { calls.push_back("disable"); }
  void Warp(const engine::Vector3&, const engine::Vector3&, float pushForce) override {
    calls.push_back("warp " + std::to_string(static_cast<int>(pushForce)));
    // As far as a movement shoves its enemy: the force times the delta of the pass it runs in.
    warped += engine::Time::Delta() * pushForce;
  }
  void FixedUpdate() override {}

  bool reached = false;
  float warped = 0.0f;
  engine::Vector3 destination{0.0f};
  std::vector<std::string> calls;
};

// Armour of 50 health that halves fire, as a helmet would be.
class TestArmour final : public engine::Component, public Enemies::Protection::IProtectiveElement {
 public:
  static void Describe(engine::assets::TypeDescription<TestArmour>&) {}
  float MaxHealth() const override { return 50.0f; }
  float CurrentHealth() const override { return health; }
  engine::GameObject* Root() const override { return &GetGameObject(); }
  // The interface hands out a mutable target from a const method, hence the cast.
  Data::Contracts::IHealth* Target() const override { return const_cast<TestArmour*>(this); }
  Data::Contracts::TargetType Type() const override {
    return Data::Contracts::TargetType::ProtectiveElement;
  }
  void TakeDamage(float damage) override {
    if (!IsAlive()) return;
    // Health stops at zero: 80 damage on 50 health leaves 0, not -30.
    health = std::max(0.0f, health - damage);
  }
  void TakeDamage(float damage, const Data::Symbol* element) override {
    // Fire is recognised by Id, so 20 fire damage costs 10 health. A null element counts as plain
    // damage. Both paths end in the other overload, which holds the checks.
    TakeDamage(element != nullptr && element->Id() == "Fire" ? damage * 0.5f : damage);
  }
  // Goes through TakeDamage with all the health left, which brings it to exactly zero and does
  // nothing when already dead.
  void Kill() override { TakeDamage(health); }
  void Heal(float h) override { health += h; }
  void ApplyCondition(const Data::Elements::Condition&) override {}
  bool IsAlive() const override { return health > 0.0f; }

  float health = 50.0f;
};

// Stores what its user sets and does nothing with it, so tests can read back the target, the size
// and the activation.
class TestBlackHole final : public Pooling::PoolElement, public Enemies::IBlackHole {
 public:
  static void Describe(engine::assets::TypeDescription<TestBlackHole>&) {}
  Enemies::Enemy* Target() const override { return target.Get(); }
  void SetTarget(Enemies::Enemy* enemy) override { target = enemy; }
  void SetSize(float s) override { size = s; }
  void Activate() override { activated = true; }
  bool IsActivated() const override { return activated; }
  void Commission() override {
    // A pooled object is used again, so the flag from its last use must be cleared. Target and
    // size keep their old values until set anew.
    activated = false;
    PoolElement::Commission();
  }

  engine::Ref<Enemies::Enemy> target;
  float size = 0.0f;
  bool activated = false;
};

// The update passes, a floor, the poolers, and one enemy of tests/game/enemies/data standing on
// the floor. Frames are 1/50 s, one physics step each.
class EnemyFixture : public UpdateFixture {
 protected:
  // Fifty of these make a second, the base for the frame counts in the tests.
  static constexpr float kStep = 0.02f;

  EnemyFixture();
  ~EnemyFixture() override;

  const Data::Symbol* Element(const std::string& name);
  const engine::assets::Template& LoadTemplate(const std::string& path);
  Enemies::Enemy& Spawn(const std::string& path = "templates/test_enemy.json");
  void Steps(int count) { Frames(count, kStep); }
  // Runs frames until the game clock has passed `seconds` since the world began.
  void RunUntil(float seconds);
  int SoundsPlaying() const;
  Enemies::EnemyBone& Bone(const std::string& name) const;
  ScriptedMovement& Movement() const;
  // Builds the condition in the field order element, duration, damage per second, immobilizing. By
  // default it does no damage and does not hold the enemy.
  Data::Elements::Condition Cond(const std::string& element, float duration, float dps = 0.0f,
                                 bool immobilizing = false) {
    return {Element(element), duration, dps, immobilizing};
  }

  // Separate from the game's default database; the paths given to Element and LoadTemplate are
  // looked up in this one.
  engine::assets::AssetDatabase assets{ENEMIES_CONTENT_DIR, "data/"};
  // Both point to components on the "Poolers" object, which the scene holds; the fixture does not
  // delete them.
  Pooling::AutoPooler* autoPooler = nullptr;
  Pooling::GenericPooler* genericPooler = nullptr;
  Enemies::Enemy* enemy = nullptr;
  std::vector<std::string> hub;  // the hub's enemy signals, in order
  // Stays below `hub` so that it is destroyed first: the handlers capture the fixture and write to
  // that vector, while the signals they listen to are global.
  engine::CompositeDisposable subscriptions;
};

}  // namespace testing_support

#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/core/pooling/content_types.h"
#include "game/core/pooling/generic_pool.h"
#include "game/core/pooling/generic_pooler.h"
#include "game/core/update/startup.h"
#include "game/core/update/update_system.h"
#include "game/enemies/content_types.h"
#include "game/enemies/elements/contracts.h"
#include "game/enemies/movement/enemy_movement.h"
#include "game/hands/content_types.h"
#include "game/hands/control/aim.h"
#include "game/hands/control/hand.h"
#include "game/objects/dynamic_objects_handler.h"

namespace testing_support {

// A health pool that notes every hit: the damage it took, the element and the conditions.
class TestTarget final : public engine::Component,
                         public Data::Contracts::IDamagable,
                         public Data::Contracts::IHealth {
 public:
  static void Describe(engine::assets::TypeDescription<TestTarget>& d) {
    d.Field("type", &TestTarget::type);
  }
  float MaxHealth() const override { return 100.0f; }
  float CurrentHealth() const override { return 100.0f - damage; }
  engine::GameObject* Root() const override { return &GetGameObject(); }
  // The interface asks for a mutable target from a const method, hence the cast.
  Data::Contracts::IHealth* Target() const override { return const_cast<TestTarget*>(this); }
  Data::Contracts::TargetType Type() const override { return type; }
  // Forwards to the overload below, so a hit without an element is counted once and sets element
  // back to null.
  void TakeDamage(float d) override { TakeDamage(d, nullptr); }
  void TakeDamage(float d, const Data::Symbol* e) override {
    damage += d;
    ++hits;
    element = e;
  }
  // Kill and Heal do nothing, so damage only grows through TakeDamage. Health isn't clamped
  // either: after 130 damage, CurrentHealth reads -30.
  void Kill() override {}
  void Heal(float) override {}
  void ApplyCondition(const Data::Elements::Condition& c) override {
    ++conditions;
    condition = c;
  }

  Data::Contracts::TargetType type = Data::Contracts::TargetType::Creature;
  float damage = 0.0f;
  int hits = 0;
  int conditions = 0;
  const Data::Symbol* element = nullptr;
  Data::Elements::Condition condition;
};

// An enemy's legs that stay where they are: the hands' tests only hit enemies.
class StandingMovement final : public Enemies::EnemyMovement {
 public:
  static void Describe(engine::assets::TypeDescription<StandingMovement>& d) {
    d.Inherit<EnemyMovement>();
  }
  bool DestReached() const override { return false; }
  void SetDestination(const engine::Vector3&) override {}
  void Move() override {}
  void Stop() override {}
  void DisablePhysics() override {}
  void Warp(const engine::Vector3&, const engine::Vector3&, float) override {}
  void FixedUpdate() override {}
};

// Physics steps of 1/50 s, one a frame; the poolers, the level's tracker, and the beam and area
// hands of tests/game/hands/continuous/data. Hands are driven as their controller drives them:
// `TakeAim` once a physics step while a finger is held.
class ContinuousFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  // The time scale is static, so it is set back to 1 here in case an earlier test changed it. The
  // world and the asset database are already built when this body runs, as members are initialised
  // first.
  ContinuousFixture() {
    UpdateSys::UpdateSystem::SetTimeScale(1.0f);
    UpdateSys::StartUpdatePasses();
    Pooling::RegisterContentTypes();
    Enemies::RegisterContentTypes();
    Hands::RegisterContentTypes();
    auto& registry = engine::assets::TypeRegistry::Global();
    registry.AddComponent<TestTarget>("TestTarget");
    registry.AddComponent<StandingMovement>("StandingMovement");
    engine::physics::PhysicsWorld::For(world);
    engine::GameObject& services = world.MainScene().CreateObject("Services");
    pooler = &services.AddComponent<Pooling::GenericPooler>();
    services.AddComponent<Levels::DynamicObjectsHandler>();
  }

  const engine::assets::Template& Load(const std::string& path) {
    engine::assets::LoadReport report;
    const auto* source = assets.Load<engine::assets::Template>("templates/" + path, report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    // A failed EXPECT doesn't stop the function, and a reference can't be null, so a missing
    // template has to throw.
    if (source == nullptr) throw std::runtime_error("no template " + path);
    return *source;
  }
  engine::GameObject& Spawn(const std::string& path, const engine::Vector3& at) {
    return *engine::assets::Instantiate(Load(path), nullptr, at, engine::IdentityRotation);
  }
  template <class T>
  T& Spawn(const std::string& path, const engine::Vector3& at) {
    // The template's object must carry a T, because the result is dereferenced straight away.
    return *Spawn(path, at).GetComponent<T>();
  }
  // A rig of hands: the hand of that name under it, and its aim.
  engine::GameObject& Rig(const std::string& path) {
    // A second call points rig and aim at the new rig; the earlier one stays in the world.
    rig = engine::assets::Instantiate(Load(path));
    aim = rig->GetComponentInChildren<Hands::Aim>();
    return *rig;
  }
  template <class T>
  T& Hand(const std::string& name) {
    // The path starts with the rig's own name, so Rig must have been called before.
    engine::GameObject* found = world.MainScene().Find(rig->Name() + "/" + name);
    if (found == nullptr) throw std::runtime_error("no hand " + name);
    return *found->GetComponent<T>();
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i)
      world.Step(kStep);
  }
  // Holds the finger for `steps` physics steps.
  void Hold(Hands::AimingHand& hand, int steps) {
    // Aiming starts once, then each TakeAim comes just before its physics step: 10 steps hold the
    // finger for 0.2 s. Aiming isn't ended here, so a caller that wants the release calls
    // EndAiming.
    hand.StartAiming(*aim);
    for (int i = 0; i < steps; ++i) {
      hand.TakeAim(*aim, kStep);
      Steps(1);
    }
  }
  int InUse(const std::string& path) {
    const Pooling::GenericPool* pool = pooler->FindPool(Load(path));
    // A template that has no pool yet counts as nothing in use.
    return pool != nullptr ? pool->InUseElementsCount() : 0;
  }

  // Declared before the world, so it is destroyed after it, and the objects never outlive the
  // database their templates came from.
  engine::assets::AssetDatabase assets{CONTINUOUS_CONTENT_DIR, "data/"};
  engine::World world{engine::WorldSettings{kStep, 1.0f / 3.0f}};
  // These three point at objects that live in the world; the fixture doesn't delete them.
  Pooling::GenericPooler* pooler = nullptr;
  engine::GameObject* rig = nullptr;
  Hands::Aim* aim = nullptr;
};

}  // namespace testing_support

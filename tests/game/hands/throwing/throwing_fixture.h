#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/math/ray.h"
#include "game/enemies/elements/contracts.h"
#include "game/hands/throwing/throwing_hand.h"
#include "game/objects/dynamic_objects_handler.h"
#include "tests/game/enemies/enemy_fixture.h"
#include "tests/game/progression/fresh_profile.h"

namespace testing_support {

// A box that takes hits and notes them: an obstacle of the test stop.
class Crate final : public engine::Component,
                    public Data::Contracts::IDamagable,
                    public Data::Contracts::IHealth {
 public:
  static void Describe(engine::assets::TypeDescription<Crate>&) {}

  float MaxHealth() const override { return 1000.0f; }
  float CurrentHealth() const override { return 1000.0f - taken; }
  engine::GameObject* Root() const override { return &GetGameObject(); }
  Data::Contracts::IHealth* Target() const override { return const_cast<Crate*>(this); }
  Data::Contracts::TargetType Type() const override {
    return Data::Contracts::TargetType::Obstacle;
  }
  void TakeDamage(float damage) override { TakeDamage(damage, nullptr); }
  void TakeDamage(float damage, const Data::Symbol*) override {
    taken += damage;
    ++hits;
  }
  void Kill() override {}
  void Heal(float) override {}
  void ApplyCondition(const Data::Elements::Condition& condition) override {
    conditions.push_back(condition);
  }

  float taken = 0.0f;
  int hits = 0;
  std::vector<Data::Elements::Condition> conditions;
};

// A stop for the throwing hands: the enemies' fixture (floor, poolers, frames of 1/50 s) with
// the game's physics layers, the level-object tracker, and the hands and projectiles of the
// game's own content. The player, past the tutorial, stands at the origin looking along +Z, eyes
// 1.6 up.
class ThrowingFixture : public EnemyFixture {
 protected:
  static constexpr float kEyeHeight = 1.6f;

  ThrowingFixture();

  // A hand of assets/templates/hands/ (the controller object on top), held to the right below
  // the eyes; its controller is left without touches, tests tap the hand itself.
  template <class H>
  H& Hand(const std::string& name) {
    engine::GameObject* root =
        engine::assets::Instantiate(GameTemplate("templates/hands/" + name + ".json"), nullptr,
                                    engine::Vector3(0.25f, 1.3f, 0.4f), engine::IdentityRotation);
    H* hand = root->GetComponentInChildren<H>();
    EXPECT_NE(hand, nullptr) << name;
    Steps(2);  // started, and the fetch under way
    return *hand;
  }
  const engine::assets::Template& GameTemplate(const std::string& path);

  // The test enemy standing at `at` (it never walks).
  Enemies::Enemy& SpawnAt(const engine::Vector3& at);
  Crate& CrateAt(const engine::Vector3& at, const engine::Vector3& size);

  // The ray of a tap on what the eyes see at `point`.
  static engine::Ray TapAt(const engine::Vector3& point);
  // Taps and runs frames until the hand's projectile is out (at most 1 s); whether it left.
  bool ThrowAt(Hands::TapHand& hand, const engine::Vector3& point);
  // Runs frames until `done` holds or `seconds` have passed; whether it held.
  template <class Done>
  bool StepUntil(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
      if (done()) return true;
      Steps(1);
    }
    return done();
  }

  // Projectiles of a template in service, and waiting in its pool.
  int InUse(const std::string& templatePath);
  int Waiting(const std::string& templatePath);
  // Every projectile of type P in service, wherever it is (stuck ones hang under what they hit).
  template <class P>
  std::vector<P*> InService() {
    std::vector<P*> all;
    for (engine::GameObject* root : world.MainScene().RootObjects())
      root->GetComponentsInChildren(all, true);
    std::vector<P*> out;
    for (P* p : all)
      if (p->IsCommissioned()) out.push_back(p);
    return out;
  }

  FreshProfile profile;
  engine::assets::AssetDatabase& game = engine::assets::AssetDatabase::Default();
  Levels::DynamicObjectsHandler* tracker = nullptr;
};

}  // namespace testing_support

/*
 * Follows one test enemy through damage, conditions, gauges, balance and the different ways to
 * die. Each test gives it orders or harm, steps frames and then compares three records: the hub
 * signals, the calls its scripted movement received, and the state of the ragdoll and child
 * objects. Exact journals are compared where order matters, for instance that a death is announced
 * once and conditions are removed before new ones are added. Frame counts rest on steps of 0.02 s
 * and an enemy with 100 health.
 */
#include "game/enemies/enemy/enemy.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/puppet.h"
#include "engine/render/renderer.h"
#include "game/enemies/body/enemy_body.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace {

using engine::ragdoll::PuppetState;
using Journal = std::vector<std::string>;

class EnemyTest : public testing_support::EnemyFixture {
 protected:
  // Every test begins with a started enemy, one frame into the world.
  EnemyTest() { Spawn(); }
  engine::ragdoll::Puppet& Puppet() const { return *enemy->RagdollController(); }
  engine::GameObject& Child(const std::string& name) const {
    // "Enemy" is the name of the spawned root object, so names are given relative to it, such as
    // "SliceRig/Upper".
    engine::GameObject* found = enemy->GetGameObject().GetScene().Find("Enemy/" + name);
    if (found == nullptr) throw std::runtime_error("no object " + name);
    return *found;
  }
};

TEST_F(EnemyTest, DeathIsAnnouncedOnceThenTheBodyFallsAndStaysDead) {
  // Leaves 40 of 100 health, so no death yet; the second blow goes past zero.
  enemy->TakeDamage(60.0f);
  EXPECT_TRUE(hub.empty());
  enemy->TakeDamage(60.0f);
  EXPECT_EQ(hub, Journal{"died"});
  EXPECT_FALSE(enemy->IsAlive());
  EXPECT_EQ(Movement().calls, (Journal{"stop", "disable", "stop"})) << "the ragdoll falls last";
  EXPECT_EQ(Puppet().State(), PuppetState::Dead);
  EXPECT_EQ(enemy->Body()
                ->ModelRoot()
                .GetGameObject()
                .GetComponent<engine::render::Renderer>()
                ->SharedMaterial()
                ->Shader(),
            "Dead");
  EXPECT_TRUE(Bone("SpineBone").ShardsBroken());
  enemy->Kill();
  enemy->TakeDamage(10.0f);
  // Healing and then hitting again would announce a second death if a dead enemy could regain
  // health.
  enemy->Heal(50.0f);
  enemy->TakeDamage(100.0f);
  EXPECT_EQ(hub, Journal{"died"}) << "healing a corpse brings nothing back";
}

TEST_F(EnemyTest, AFatalPairKillsInsideTheApplicationAndTheNewcomerIsNotShown) {
  enemy->ApplyCondition(Cond("water", 1.0f));
  enemy->ApplyCondition(Cond("ice", 0.5f));
  // Ice kills before it is announced, and a dead enemy's additions are not passed on, so "added
  // Ice" is missing although ice is in the list.
  EXPECT_EQ(hub, (Journal{"added Water", "died"}));
  // 0.6 s outlast the ice of 0.5 s but not the water of 1 s, so a single removal is seen.
  Steps(30);
  EXPECT_EQ(hub, (Journal{"added Water", "died", "removed Ice"}))
      << "a corpse's conditions still run out";
  enemy->ApplyCondition(Cond("fire", 0.1f));
  Steps(10);
  EXPECT_EQ(hub.back(), "removed Fire") << "a dead enemy still takes conditions, unannounced";
}

TEST_F(EnemyTest, ACancellingNewcomerRemovesTheOldConditionAndItsLooks) {
  enemy->ApplyCondition(Cond("fire", 3.0f, 4.0f));
  EXPECT_TRUE(Child("FireFX").ActiveSelf());
  EXPECT_TRUE(Child("Smoke").ActiveSelf()) << "every row of the element plays";
  enemy->ApplyCondition(Cond("water", 5.0f));
  // The old condition is taken away before the new one is announced, so the looks of both never
  // overlap.
  EXPECT_EQ(hub, (Journal{"added Fire", "removed Fire", "added Water"}));
  EXPECT_FALSE(Child("FireFX").ActiveSelf());
  EXPECT_FALSE(enemy->HasEffect(Element("fire")));
  EXPECT_TRUE(enemy->HasEffect(Element("water")));
}

TEST_F(EnemyTest, DamageOverTimeRunsOnTheEnginesFrames) {
  // The end falls between two frames, which keeps rounding from shifting the count. After 49
  // frames 0.01 s are left and 49 * 0.2 = 9.8 damage is done; the 50th ends it.
  enemy->ApplyCondition(Cond("fire", 0.99f, 10.0f));
  Steps(50);
  EXPECT_NEAR(enemy->CurrentHealth(), 90.2f, 1e-3f) << "49 frames; none in the frame it ran out";
}

TEST_F(EnemyTest, TheFirstAttackFiresOnceAndWaitsForHoldsAndBalance) {
  enemy->Chase(engine::Vector3(0, 0, 10));
  EXPECT_EQ(Movement().calls, (Journal{"destination", "move"}));
  enemy->ApplyCondition(Cond("ice", 0.2f, 0.0f, true));
  // Arrived from here on, so only the hold stands between the enemy and its attack.
  Movement().reached = true;
  Steps(5);
  EXPECT_TRUE(hub == (Journal{"added Ice"})) << "held by an immobilizing condition";
  // 0.3 s in all, past the 0.2 s of ice. The removal comes before the attack in the journal, as
  // the hold has to go first.
  Steps(10);
  EXPECT_EQ(hub, (Journal{"added Ice", "removed Ice", "attack"}));
  // `reached` is still true, so this shows that the attack does not repeat while the enemy stands
  // there.
  Steps(10);
  EXPECT_EQ(std::count(hub.begin(), hub.end(), "attack"), 1);
}

TEST_F(EnemyTest, AFallenEnemyAttacksOnlyOnceItHasGotUp) {
  Movement().reached = true;
  enemy->OnLoseBalance();
  // Regaining balance only starts the way back up: HasBalance stays false until the enemy is on
  // its feet, about 2.5 s later.
  enemy->OnRegainBalance();
  RunUntil(2.45f);
  EXPECT_TRUE(hub.empty());
  EXPECT_FALSE(enemy->HasBalance());
  RunUntil(2.6f);
  EXPECT_EQ(hub, Journal{"attack"});
  EXPECT_TRUE(enemy->HasBalance());
  // Getting up also sets the movement going again.
  EXPECT_EQ(Movement().calls.back(), "move");
}

TEST_F(EnemyTest, HitSoundsKeepTheirInterval) {
  RunUntil(1.0f);
  enemy->TakeDamage(1.0f);
  EXPECT_EQ(SoundsPlaying(), 2) << "the hit and the voice";
  // 0.3 s after the first hit is too soon, so this one is silent. At 1.62 another pair starts, and
  // the count of 4 includes the first two, which are still in use.
  RunUntil(1.3f);
  enemy->TakeDamage(1.0f);
  EXPECT_EQ(SoundsPlaying(), 2);
  RunUntil(1.62f);
  enemy->TakeDamage(1.0f);
  EXPECT_EQ(SoundsPlaying(), 4);
}

TEST_F(EnemyTest, StiffeningGaugesCapTheSpeedAndKillAtTheirThreshold) {
  enemy->AddMetallicPower(0.4f);
  enemy->AddGlassPower(0.2f);
  // 0.4 metallic caps the speed at 0.6. The weaker glass gauge, added later, must not raise it
  // again.
  EXPECT_FLOAT_EQ(enemy->Movement()->SpeedModifier(), 0.6f) << "the smaller cap wins and stays";
  enemy->AddIcePower(0.94f);
  EXPECT_TRUE(enemy->IsAlive());
  // 0.94 + 0.5 would be 1.44; the gauge stops at 1, and the enemy dies on the way.
  enemy->AddIcePower(0.5f);
  EXPECT_FLOAT_EQ(enemy->IcePower(), 1.0f);
  EXPECT_EQ(hub, Journal{"died"});
}

TEST_F(EnemyTest, MeltHoldsTheEnemyAndDecaysAfterItsDelay) {
  enemy->Chase(engine::Vector3(0, 0, 10));
  enemy->AddMeltPower(0.5f);
  EXPECT_TRUE(enemy->IsImmobilized());
  EXPECT_EQ(Movement().calls.back(), "stop");
  // Exactly the 0.3 s delay, with the gauge still untouched. The next frame takes 0.01 off, a rate
  // of 0.5 a second.
  Steps(15);
  EXPECT_FLOAT_EQ(enemy->MeltPower(), 0.5f);
  Steps(1);  // 0.3 s after the addition the decay starts
  EXPECT_NEAR(enemy->MeltPower(), 0.49f, 1e-4f);
  // Another 0.5 would be lost from 0.49, so the gauge is empty. That ends the hold, and the enemy
  // takes up its interrupted chase.
  Steps(50);
  EXPECT_FALSE(enemy->IsImmobilized());
  EXPECT_EQ(Movement().calls.back(), "move");
  enemy->AddMeltPower(1.0f);
  // Adding to a full gauge neither exceeds 1 nor announces the death again.
  enemy->AddMeltPower(1.0f);
  EXPECT_FLOAT_EQ(enemy->MeltPower(), 1.0f);
  EXPECT_EQ(hub, Journal{"died"}) << "dead at the first full melt";
}

TEST_F(EnemyTest, DoveAndBlackHoleGaugesDecayOnTheirOwnTerms) {
  enemy->AddDovePower();
  RunUntil(4.0f);
  // One call adds 0.2, and it is still whole at four seconds; half of it is gone half a second
  // later.
  EXPECT_FLOAT_EQ(enemy->DovePower(), 0.2f);
  RunUntil(4.5f);
  EXPECT_NEAR(enemy->DovePower(), 0.1f, 0.01f);
  enemy->AddBlackHolePower(0.5f);
  // Set before any frame passes, so the gauge has no chance to decay first. The full second that
  // follows must leave it unchanged.
  enemy->SetIsInBlackHole(true);
  Steps(50);
  EXPECT_FLOAT_EQ(enemy->BlackHolePower(), 0.5f) << "no decay inside a black hole";
}

TEST_F(EnemyTest, AnEndingHoldReleasesAnEnemyThatOnlyDovesHold) {
  enemy->Chase(engine::Vector3(0, 0, 10));
  enemy->AddDovePower();
  enemy->ApplyCondition(Cond("ice", 0.1f, 0.0f, true));
  // 0.2 s end the ice hold, while the dove gauge is still full, as it does not decay this early.
  Steps(10);
  EXPECT_FALSE(enemy->IsImmobilized()) << "the condition's end does not ask the dove gauge";
  EXPECT_EQ(Movement().calls.back(), "move");
}

TEST_F(EnemyTest, DissolvingClearsConditionsDiesAndKeepsTheRigAsItIs) {
  enemy->ApplyCondition(Cond("fire", 3.0f));
  enemy->Dissolve();
  // The conditions are cleared before the death, so their removal is announced first.
  EXPECT_EQ(hub, (Journal{"added Fire", "removed Fire", "died"}));
  // Unlike a plain death, the ragdoll is not let go: the puppet stays alive and kinematic, so the
  // body keeps its pose while it dissolves.
  EXPECT_EQ(Puppet().State(), PuppetState::Alive);
  EXPECT_EQ(Puppet().Mode(), engine::ragdoll::PuppetMode::Kinematic);
  EXPECT_TRUE(Child("DissolveFX").ActiveSelf());
  EXPECT_FALSE(Bone("HipsBone").BoneCollider()->Enabled());
  enemy->ApplyCondition(Cond("water", 3.0f));
  // A dissolved enemy refuses new conditions, whereas a plain corpse still takes them.
  EXPECT_FALSE(enemy->HasEffect(Element("water")));
}

TEST_F(EnemyTest, SlicingHandsOverToTheSliceRigAndAnnouncesDeathOnlyForTheLiving) {
  enemy->Kill();
  enemy->AddSlice();
  EXPECT_EQ(hub, Journal{"died"});
  engine::GameObject& upper = Child("SliceRig/Upper");
  // The cut piece becomes a physical object of its own, with collisions on and moved by forces.
  EXPECT_TRUE(upper.GetComponent<engine::physics::BoxCollider>()->Enabled());
  EXPECT_FALSE(upper.GetComponent<engine::physics::Rigidbody>()->IsKinematic());
  // Enemy, body and puppet are all switched off, so that none of them goes on driving a model the
  // slice rig has replaced.
  EXPECT_FALSE(enemy->Enabled());
  EXPECT_FALSE(enemy->Body()->Enabled());
  EXPECT_FALSE(Puppet().Enabled());
}

TEST_F(EnemyTest, SlicingALivingEnemyAnnouncesItsDeath) {
  enemy->AddSlice();
  EXPECT_EQ(hub, Journal{"died"});
  EXPECT_EQ(enemy->CurrentHealth(), 0.0f);
}

TEST_F(EnemyTest, KillWithDelayWaitsGameTime) {
  enemy->KillWithDelay(0.5f);
  // 0.48 s, just short of the delay. The two further frames reach 0.52 s and step over the exact
  // 0.5 s mark, where rounding could decide.
  Steps(24);
  EXPECT_TRUE(enemy->IsAlive());
  Steps(2);
  EXPECT_EQ(hub, Journal{"died"});
}

TEST_F(EnemyTest, AFlyingEnemyIsStunnedFloatsAndIgnoresMelt) {
  enemy->AddMeltPower(0.3f);
  enemy->Fly(engine::Vector3(0, 2, 0), engine::Vector3(0, 90, 0));
  // Flying empties the melt gauge at once, and the later addition must not fill it.
  EXPECT_FLOAT_EQ(enemy->MeltPower(), 0.0f);
  EXPECT_EQ(Puppet().State(), PuppetState::Dead);
  // Without gravity the limp body can rise rather than drop.
  EXPECT_FALSE(Bone("SpineBone").BoneRigidbody()->UseGravity());
  enemy->AddMeltPower(0.3f);
  EXPECT_FLOAT_EQ(enemy->MeltPower(), 0.0f);
  const float start = Bone("SpineBone").Position().y;
  Steps(25);
  // Half a second of flight must lift the spine by more than half a unit, which merely hanging in
  // the air would not do.
  EXPECT_GT(Bone("SpineBone").Position().y, start + 0.5f);
}

}  // namespace

#include "game/enemies/body/enemy_body.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/puppet.h"
#include "engine/render/particle_system.h"
#include "engine/services/haptics.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/body/enemy_shard.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace {

using Data::Contracts::TargetType;
using engine::services::Haptics;
using testing_support::TestArmour;
using testing_support::TestBlackHole;

class BodyTest : public testing_support::EnemyFixture {
 protected:
  // Spawn() has to come first, since it provides the enemy whose body is fetched. The haptics
  // state is static and outlives a test, so it is reset for the pulse counts to start from zero.
  BodyTest() {
    Spawn();
    body = enemy->Body();
    Haptics::SetDisabled(false);
    Haptics::ResetPulseCount();
  }
  // Looked up by path on each call and dereferenced without a check, so the helmet must still hang
  // under the head bone.
  TestArmour& Helmet() const {
    return *enemy->GetGameObject()
                .GetScene()
                .Find("Enemy/Ragdoll/HeadBone/Helmet")
                ->GetComponent<TestArmour>();
  }
  engine::anim::Animator& Animator() const {
    return *enemy->GetGameObject()
                .GetScene()
                .Find("Enemy/Model")
                ->GetComponent<engine::anim::Animator>();
  }
  // Null when the body has no hole at the moment, as casting a null pointer gives null.
  TestBlackHole* Hole() const { return dynamic_cast<TestBlackHole*>(body->BlackHole()); }

  Enemies::EnemyBody* body = nullptr;
};

TEST_F(BodyTest, HitsGoThroughTheBonesMultiplierToTheArmourOrTheEnemy) {
  Enemies::EnemyBone& head = Bone("HeadBone");
  Enemies::EnemyBone& spine = Bone("SpineBone");
  EXPECT_EQ(head.Type(), TargetType::ProtectiveElement);
  EXPECT_EQ(head.Target(), &Helmet());
  EXPECT_EQ(spine.Type(), TargetType::Creature);
  EXPECT_EQ(spine.Target(), enemy);

  // The helmet takes 10 * 2 * 0.5 = 10 and goes from 50 to 40, and nothing reaches the enemy.
  head.TakeDamage(10.0f, Element("fire"));  // doubled by the bone, halved by the armour
  EXPECT_FLOAT_EQ(Helmet().health, 40.0f);
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 100.0f);
  EXPECT_EQ(Haptics::PulseCount(), 1) << "fire pulses on this bone, protected or not";
  head.TakeDamage(10.0f);
  EXPECT_FLOAT_EQ(Helmet().health, 30.0f) << "no multiplier without an element";
  // No bone multiplier here, so the enemy loses exactly 10. The pulse count checked further down
  // stays at 1, so this bone does not pulse on fire.
  spine.TakeDamage(10.0f, Element("fire"));
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 90.0f);

  head.BreakProtectiveElement();
  EXPECT_FALSE(Helmet().IsAlive());
  // With the helmet broken the doubled hit reaches the enemy: 90 - 10 * 2 = 70.
  head.TakeDamage(10.0f, Element("water"));
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 70.0f) << "the head's default multiplier is 2";
  EXPECT_EQ(head.Target(), &Helmet()) << "a broken piece still names the victim";
  EXPECT_EQ(Haptics::PulseCount(), 1);
  head.Kill();
  EXPECT_FALSE(enemy->IsAlive());
}

TEST_F(BodyTest, ArmourBlocksConditionsMuscleHitsAndShardsUntilItBreaks) {
  Enemies::EnemyBone& head = Bone("HeadBone");
  head.ApplyCondition(Cond("fire", 2.0f));
  EXPECT_FALSE(enemy->HasEffect(Element("fire")));
  engine::ragdoll::Muscle* muscle = head.GetGameObject().GetComponent<engine::ragdoll::Muscle>();
  ASSERT_NE(muscle, nullptr) << "the ragdoll built the head's segment on the bone";
  head.HitMuscle(engine::Vector3(0, 0, 100), head.Position());
  // The full pin value shows that the armour absorbed the push; the same push halves it once the
  // armour is gone.
  EXPECT_FLOAT_EQ(muscle->Pin(), 1.0f);
  body->BreakProtectiveElements();
  head.ApplyCondition(Cond("fire", 2.0f));
  EXPECT_TRUE(enemy->HasEffect(Element("fire")));
  head.HitMuscle(engine::Vector3(0, 0, 100), head.Position());
  EXPECT_FLOAT_EQ(muscle->Pin(), 0.5f);
  // The switch is static and shared by all bones, so it is turned back on right after the call,
  // before another test can see it off.
  Enemies::EnemyBone::HitMuscleEnabled = false;
  head.HitMuscle(engine::Vector3(0, 0, 100), head.Position());
  Enemies::EnemyBone::HitMuscleEnabled = true;
  EXPECT_FLOAT_EQ(muscle->Pin(), 0.5f);
}

TEST_F(BodyTest, ShardsFlyOffOnceAsFreeBodies) {
  // Kept as a reference because breaking detaches the shard from the bone, after which this path
  // no longer leads to it.
  engine::GameObject& shard =
      *enemy->GetGameObject().GetScene().Find("Enemy/Ragdoll/SpineBone/Shard");
  auto& shardBody = *shard.GetComponent<engine::physics::Rigidbody>();
  // Until it breaks off, the shard is carried along by its bone: physics does not move it and its
  // collider is off.
  EXPECT_TRUE(shardBody.IsKinematic());
  EXPECT_FALSE(shard.GetComponent<engine::physics::Collider>()->Enabled());
  const engine::Vector3 before = shard.GetTransform().Position();
  body->BreakShards();
  EXPECT_EQ(shard.GetTransform().Parent(), nullptr);
  EXPECT_EQ(shard.GetTransform().Position(), before) << "it stays where it was in the world";
  EXPECT_FALSE(shardBody.IsKinematic());
  Steps(5);
  EXPECT_GT(shard.GetTransform().Position().y, before.y) << "thrown up and back";
  EXPECT_LT(shard.GetTransform().Position().z, before.z);
  EXPECT_TRUE(Bone("SpineBone").ShardsBroken());
}

TEST_F(BodyTest, MeltShrinksTheBodyAndBreaksArmourAndShardsAtItsThreshold) {
  // Enough to start the melting animation but below the threshold at which shards and armour
  // break.
  body->SetMeltPower(0.1f);
  EXPECT_FALSE(Bone("SpineBone").ShardsBroken());
  EXPECT_TRUE(Animator().GetBool("IsMelting"));
  body->SetMeltPower(0.5f);
  EXPECT_TRUE(Bone("SpineBone").ShardsBroken());
  EXPECT_FALSE(Helmet().IsAlive());
  // Only the height shrinks. The value fits a loss of 0.95 at full power: 1 - 0.5 * 0.95 = 0.525.
  EXPECT_NEAR(body->GetTransform().LocalScale().y, 0.525f, 1e-5f);
  EXPECT_EQ(body->GetTransform().LocalScale().x, 1.0f);
  // A negative power counts as zero, so the height returns to exactly 1 instead of growing beyond
  // it.
  body->SetMeltPower(-1.0f);
  EXPECT_EQ(body->GetTransform().LocalScale().y, 1.0f);
  EXPECT_FALSE(Animator().GetBool("IsMelting"));
}

TEST_F(BodyTest, PumpBreaksArmourAtItsThresholdWithoutFreezing) {
  // Just under the threshold, so the helmet holds.
  body->SetPumpPower(0.29f);
  EXPECT_TRUE(Helmet().IsAlive());
  body->SetPumpPower(1.0f);
  EXPECT_FALSE(Helmet().IsAlive());
  // Even a full pump leaves the body unfrozen, unlike a full ice gauge.
  EXPECT_FALSE(body->IsFrozen());
}

TEST_F(BodyTest, AFullIceGaugeFreezesAStatueThatDiesWithoutFalling) {
  enemy->AddIcePower(0.5f);
  // The animation slows by as much as the gauge has filled: 1 - 0.5 = 0.5.
  EXPECT_FLOAT_EQ(Animator().Speed(), 0.5f);
  // The two additions come to 0.95, which already counts as full and kills the enemy.
  enemy->AddIcePower(0.45f);
  EXPECT_TRUE(body->IsFrozen());
  EXPECT_FALSE(enemy->IsAlive());
  EXPECT_EQ(Animator().Speed(), 0.0f);
  EXPECT_EQ(enemy->RagdollController()->Mode(), engine::ragdoll::PuppetMode::Kinematic);
  // The puppet's state stays Alive although the enemy is dead, so the ragdoll holds its pose
  // instead of collapsing.
  EXPECT_EQ(enemy->RagdollController()->State(), engine::ragdoll::PuppetState::Alive);
}

TEST_F(BodyTest, ABlackHoleGrowsWithTheGaugeAndActivatesWhenFull) {
  enemy->AddBlackHolePower(0.4f);
  ASSERT_NE(Hole(), nullptr);
  EXPECT_EQ(Hole()->target.Get(), enemy);
  EXPECT_FLOAT_EQ(Hole()->size, 0.4f);
  EXPECT_TRUE(Animator().GetBool("IsBlackHole"));
  EXPECT_TRUE(enemy->GetGameObject().GetScene().Find("Enemy/BlackHoleFX")->ActiveSelf());
  body->SetBlackHolePower(0.0f);
  EXPECT_EQ(Hole(), nullptr) << "back to its pool";
  body->SetBlackHolePower(0.6f);
  TestBlackHole* growing = Hole();
  ASSERT_NE(growing, nullptr);
  body->SetBlackHolePower(1.0f);
  EXPECT_TRUE(growing->activated);
  EXPECT_EQ(Hole(), nullptr) << "an activated hole takes the enemy from there";
  // The hole may go back to its pool, and serve someone else, while this enemy still lives.
  growing->Decommission();
  for (float p : {0.2f, 0.0f, 0.5f, 1.0f}) {
    body->SetBlackHolePower(p);
    EXPECT_EQ(Hole(), nullptr) << p;
  }
  EXPECT_FLOAT_EQ(growing->size, 1.0f) << "never resized after activation";
  EXPECT_TRUE(body->BlackHoleSpent());
  body->AddBlackHoleSlice();
  EXPECT_EQ(Hole(), nullptr) << "no second hole, not even for a cut";
}

TEST_F(BodyTest, AHoleTheLevelTookBackIsNotTouchedAgain) {
  body->SetBlackHolePower(0.3f);
  TestBlackHole* first = Hole();
  ASSERT_NE(first, nullptr);
  first->Decommission();  // the level's clean-up
  auto* reused =
      Pooling::PoolingExt::Pool<TestBlackHole>(LoadTemplate("templates/black_hole.json"));
  // The rest of the test only means something if the pool hands out the very same object again.
  ASSERT_EQ(reused, first);
  // From here on the hole no longer targets this enemy, so the body has to take another one from
  // the pool instead of resizing this one.
  reused->SetTarget(nullptr);
  reused->size = 0.9f;
  body->SetBlackHolePower(0.5f);
  EXPECT_FLOAT_EQ(reused->size, 0.9f) << "it serves someone else now";
  ASSERT_NE(Hole(), nullptr);
  EXPECT_NE(Hole(), reused);
  EXPECT_FLOAT_EQ(Hole()->size, 0.5f);
}

TEST_F(BodyTest, DovesAndKnivesShowOnTheModel) {
  body->SetDovePower(1.4f);
  EXPECT_TRUE(Animator().GetBool("IsBeating1"));
  body->SetDovePower(0.0f);
  EXPECT_FALSE(Animator().GetBool("IsBeating1"));
  body->PlayKnifeHitFX(engine::Vector3(0, 1.5f, 0.2f), engine::Vector3(0, 0, -1));
  auto* sparks = enemy->GetGameObject()
                     .GetScene()
                     .Find("Enemy/KnifeSparks")
                     ->GetComponent<engine::render::ParticleSystem>();
  EXPECT_TRUE(sparks->IsPlaying());
  // The hit point is a world position, and the effect is turned to face along the given direction.
  EXPECT_EQ(sparks->GetTransform().Position(), engine::Vector3(0, 1.5f, 0.2f));
  EXPECT_NEAR(sparks->GetTransform().Forward().z, -1.0f, 1e-5f);
}

TEST_F(BodyTest, BulkOperationsReachEveryBone) {
  body->ToggleGravity(false);
  body->SetTrigger(true);
  for (const auto& bone : body->AllBones()) {
    EXPECT_FALSE(bone->BoneRigidbody()->UseGravity());
    EXPECT_TRUE(bone->BoneCollider()->IsTrigger());
  }
  Enemies::EnemyBone& root = *body->RootBone();
  root.PushEnemy(engine::Vector3(1, 0, 0), root.Position(), 30.0f);
  // A push on a bone ends up in the enemy's movement, where the fixture records the calls; the
  // force of 30 arrives unchanged.
  EXPECT_EQ(Movement().calls.back(), "warp 30");
}

}  // namespace

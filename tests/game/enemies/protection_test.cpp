#include "game/enemies/protection/protective_element.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/puppet.h"
#include "engine/services/haptics.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/content_rules.h"
#include "game/enemies/protection/shield.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace {

using Enemies::Protection::ProtectiveElement;
using Enemies::Protection::ProtectiveElementShard;
using engine::services::Haptics;

// The armoured test enemy: a helmet of 50 health and 4 pieces that halves fire, breaking
// gradually, and a shield of 80 health and 3 pieces on the spine that breaks all at once.
class ProtectionTest : public testing_support::EnemyFixture {
 protected:
  ProtectionTest() {
    Spawn("templates/armoured_enemy.json");
    Haptics::SetDisabled(false);
    Haptics::ResetPulseCount();
  }
  engine::GameObject& Object(const std::string& path) const {
    return *enemy->GetGameObject().GetScene().Find("Armoured/Ragdoll/" + path);
  }
  ProtectiveElement& Helmet() const {
    return *Object("HeadBone/Helmet").GetComponent<ProtectiveElement>();
  }
  ProtectiveElement& Shield() const {
    return *Object("SpineBone/Shield").GetComponent<ProtectiveElement>();
  }
  static int PiecesOff(const ProtectiveElement& armour) {
    int off = 0;
    for (const auto& shard : armour.Shards()) {
      if (shard->GetTransform().Parent() != nullptr) continue;
      ++off;
      if (const auto* body = shard->GetGameObject().GetComponent<engine::physics::Rigidbody>()) {
        EXPECT_FALSE(body->IsKinematic()) << "a piece that flies off is a free body";
      }
    }
    return off;
  }
  const engine::anim::AnimatorOverrideController* AnimationSet() const {
    return enemy->GetGameObject()
        .GetScene()
        .Find("Armoured/Model")
        ->GetComponent<engine::anim::Animator>()
        ->OverrideController();
  }
};

TEST_F(ProtectionTest, PiecesBreakOffInStepsOfTheHealthShare) {
  struct Step {
    float healthAfter;
    int piecesOff;
    int pulses;
    bool alive;
  };
  // 50 health, 4 pieces: one piece for every 12.5 lost, rounded in the armour's favour.
  const Step steps[] = {
      {37.5f, 1, 1, true},  // 12.5 damage
      {37.4f, 1, 1, true},  // a further 0.1
      {25.0f, 2, 2, true}, {0.1f, 3, 3, true}, {0.0f, 4, 4, false},
  };
  int sounds = SoundsPlaying();
  for (const Step& s : steps) {
    Helmet().TakeDamage(Helmet().CurrentHealth() - s.healthAfter);
    EXPECT_EQ(PiecesOff(Helmet()), s.piecesOff) << "at " << s.healthAfter;
    EXPECT_EQ(Haptics::PulseCount(), s.pulses) << "at " << s.healthAfter;
    EXPECT_EQ(Helmet().IsAlive(), s.alive) << "at " << s.healthAfter;
  }
  EXPECT_EQ(SoundsPlaying() - sounds, 4) << "a break sound for each piece";
  EXPECT_FALSE(Object("HeadBone/Helmet").ActiveSelf());
}

TEST_F(ProtectionTest, OneBigHitBreaksEveryRemainingPieceWithOnePulse) {
  Enemies::EnemyBone& head = Bone("HeadBone");
  head.TakeDamage(12.5f);
  ASSERT_EQ(PiecesOff(Helmet()), 1);
  Haptics::ResetPulseCount();
  const int sounds = SoundsPlaying();
  head.TakeDamage(500.0f);
  EXPECT_EQ(PiecesOff(Helmet()), 4);
  EXPECT_EQ(Haptics::PulseCount(), 1);
  EXPECT_EQ(SoundsPlaying() - sounds, 3) << "one per piece that flew off in this hit";
  EXPECT_FALSE(Helmet().IsAlive());
  EXPECT_EQ(Helmet().CurrentHealth(), 0.0f);
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 100.0f) << "the helmet took the whole hit";
  EXPECT_EQ(head.Target(), &Helmet()) << "the broken helmet still names the victim";
}

TEST_F(ProtectionTest, ElementsGoThroughTheArmoursOwnMultipliers) {
  Helmet().TakeDamage(20.0f, Element("fire"));
  EXPECT_FLOAT_EQ(Helmet().CurrentHealth(), 40.0f);
  Helmet().TakeDamage(20.0f, Element("water"));
  EXPECT_FLOAT_EQ(Helmet().CurrentHealth(), 20.0f);
  Helmet().ApplyCondition(Cond("fire", 3.0f));
  EXPECT_FALSE(enemy->HasEffect(Element("fire")));
}

TEST_F(ProtectionTest, AShieldBreaksAllAtOnceAndGivesBackTheDefaultAnimations) {
  ASSERT_NE(AnimationSet(), nullptr) << "the shield's set plays while it stands";
  Enemies::EnemyBone& spine = Bone("SpineBone");
  spine.TakeDamage(79.0f);
  EXPECT_EQ(PiecesOff(Shield()), 0);
  EXPECT_EQ(Haptics::PulseCount(), 0);
  const int sounds = SoundsPlaying();
  spine.TakeDamage(1.0f);
  EXPECT_EQ(PiecesOff(Shield()), 3);
  EXPECT_EQ(Haptics::PulseCount(), 1);
  EXPECT_EQ(SoundsPlaying() - sounds, 1) << "one sound for the whole shield";
  EXPECT_EQ(AnimationSet(), nullptr) << "the test enemy's default set is the plain controller";
}

TEST_F(ProtectionTest, ConditionsAndMuscleHitsStopAtAStandingShield) {
  Enemies::EnemyBone& spine = Bone("SpineBone");
  auto* muscle = spine.GetGameObject().GetComponent<engine::ragdoll::Muscle>();
  ASSERT_NE(muscle, nullptr);
  spine.ApplyCondition(Cond("water", 2.0f));
  spine.HitMuscle(engine::Vector3(0, 0, 100), spine.Position());
  EXPECT_FALSE(enemy->HasEffect(Element("water")));
  EXPECT_FLOAT_EQ(muscle->Pin(), 1.0f);
  spine.BreakProtectiveElement();
  spine.ApplyCondition(Cond("water", 2.0f));
  spine.HitMuscle(engine::Vector3(0, 0, 100), spine.Position());
  EXPECT_TRUE(enemy->HasEffect(Element("water")));
  EXPECT_LT(muscle->Pin(), 1.0f);
}

TEST_F(ProtectionTest, HealingABrokenArmourRaisesItsHealthButItStaysBroken) {
  Helmet().Kill();
  Helmet().Heal(30.0f);
  EXPECT_FLOAT_EQ(Helmet().CurrentHealth(), 30.0f);
  EXPECT_FALSE(Helmet().IsAlive());
  Bone("HeadBone").TakeDamage(10.0f);
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 90.0f) << "past a broken helmet";
  EXPECT_FLOAT_EQ(Helmet().CurrentHealth(), 30.0f);
}

TEST_F(ProtectionTest, LoosePiecesShrinkAfterTheDelayAndVanishWhileTheArmourIsOff) {
  const float broke = engine::Time::GameTime();
  Helmet().Kill();
  const auto& piece = *Helmet().Shards()[0];
  RunUntil(broke + 0.78f);
  EXPECT_FLOAT_EQ(piece.GetTransform().LocalScale().x, 1.0f);
  RunUntil(broke + 1.06f);
  EXPECT_NEAR(piece.GetTransform().LocalScale().x, 0.5f, 0.05f);
  EXPECT_TRUE(piece.GetGameObject().ActiveSelf());
  RunUntil(broke + 1.34f);
  for (const auto& shard : Helmet().Shards())
    EXPECT_FALSE(shard->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Object("HeadBone/Helmet").ActiveSelf()) << "the fade ran on an inactive armour";
}

TEST_F(ProtectionTest, LoosePiecesStayInTheLevelsSceneAndGoWithIt) {
  engine::Scene& level = world.CreateScene("Level");
  world.MoveToScene(enemy->GetGameObject(), level);
  Helmet().Kill();
  engine::Ref<ProtectiveElementShard> piece = Helmet().Shards()[0].Get();
  EXPECT_EQ(&piece->GetGameObject().GetScene(), &level);
  world.DestroyScene(level);
  Steps(1);
  EXPECT_EQ(piece.Get(), nullptr);
}

TEST_F(ProtectionTest, NoHealthBreaksAtTheFirstHitAndNoFadeHidesAtOnce) {
  engine::ScopedLogCapture log;
  engine::GameObject* bare =
      engine::assets::Instantiate(LoadTemplate("templates/bare_armour.json"));
  auto& armour = *bare->GetComponent<ProtectiveElement>();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "_maxHealth"), 1);
  armour.TakeDamage(0.01f);
  EXPECT_FALSE(armour.IsAlive());
  EXPECT_EQ(PiecesOff(armour), 2) << "a piece without a body still comes off";
  const float broke = engine::Time::GameTime();
  RunUntil(broke + 0.78f);
  EXPECT_TRUE(armour.Shards()[0]->GetGameObject().ActiveSelf());
  RunUntil(broke + 0.84f);
  EXPECT_FALSE(armour.Shards()[0]->GetGameObject().ActiveSelf());
  EXPECT_FALSE(armour.Shards()[1]->GetGameObject().ActiveSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "_fadeoutDuration"), 1);
}

}  // namespace

namespace {

void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
  out.push_back(&object);
  for (engine::Transform* child : object.GetTransform().Children())
    Collect(child->GetGameObject(), out);
}

// A bone only uses armour worn as its own child: armour anywhere else can never break.
TEST_F(ProtectionTest, ArmourOffItsBoneIsAContentProblem) {
  std::vector<engine::GameObject*> objects;
  Collect(*engine::assets::Instantiate(LoadTemplate("templates/armour_off_bone.json")), objects);
  engine::assets::LoadReport report;
  Enemies::CheckContentRules(objects, "templates/armour_off_bone.json", report);
  const std::string text = report.ToString();
  EXPECT_NE(text.find("/Kit/Arm/Strap/Shield/ProtectiveElement: it sits below the bone "
                      "\"Kit/Arm\" but not right on it"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("/Kit/Loose/ProtectiveElement: it is on no enemy bone"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("Bracer"), std::string::npos) << "worn right on the arm";
}

}  // namespace

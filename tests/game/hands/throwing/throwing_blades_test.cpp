#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <set>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/core/hub/hub.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/hands/config/knife_hand_config.h"
#include "game/hands/throwing/card.h"
#include "game/hands/throwing/card_hand.h"
#include "game/hands/throwing/knife.h"
#include "game/hands/throwing/knife_hand.h"
#include "tests/game/hands/throwing/throwing_fixture.h"

namespace {

constexpr const char* kKnife = "templates/projectiles/knife.json";
constexpr const char* kCard = "templates/projectiles/card.json";

class ThrowingBlades : public testing_support::ThrowingFixture {
 protected:
  const Data::Hands::KnifeHandConfig& ConfigOf(const Hands::ThrowingHand& hand) {
    // Knife and card hands share this type of config; the cast throws if a hand brings another.
    return dynamic_cast<const Data::Hands::KnifeHandConfig&>(*hand.Config());
  }
  // Read anew on every call, since the bone can move; an enemy has to be spawned first.
  engine::Vector3 Spine() const { return Bone("SpineBone").Position(); }
};

TEST_F(ThrowingBlades, AKnifeSticksInTheBoneItHitsDealsItsDamageOnceAndStaysUntilCleanup) {
  Enemies::Enemy& target = SpawnAt(engine::Vector3(0, 0, 8));
  auto& hand = Hand<Hands::KnifeHand>("knife_hand");
  engine::GameObject& heldKnife = *world.MainScene().Find("KnifeHand/Model/Grip/FakeKnife");
  ASSERT_TRUE(heldKnife.ActiveSelf());

  ASSERT_TRUE(ThrowAt(hand, Spine()));
  EXPECT_FALSE(heldKnife.ActiveSelf()) << "the knife left the hand";
  auto knives = InService<Hands::Knife>();
  ASSERT_EQ(knives.size(), 1u);
  Hands::Knife& knife = *knives[0];
  EXPECT_TRUE(knife.InFlight());
  ASSERT_TRUE(StepUntil([&] { return !knife.InFlight(); }, 1.0f));

  // Sticking is done by parenting, so the knife moves along with the bone.
  engine::Transform* stuckIn = knife.GetTransform().Parent();
  ASSERT_NE(stuckIn, nullptr);
  auto* bone = stuckIn->GetGameObject().GetComponent<Enemies::EnemyBone>();
  ASSERT_NE(bone, nullptr) << "stuck in what it hit: " << stuckIn->GetGameObject().Path();
  EXPECT_EQ(bone->GetEnemy(), &target);
  EXPECT_LT(glm::length(knife.GetTransform().Forward() - knife.Direction()), 1e-4f);
  EXPECT_FLOAT_EQ(target.CurrentHealth(), 100.0f - ConfigOf(hand).CardDamage());
  EXPECT_TRUE(target.Conditions().Conditions().empty()) << "a knife leaves no condition";
  auto* sparks =
      world.MainScene().Find("Enemy/KnifeSparks")->GetComponent<engine::render::ParticleSystem>();
  EXPECT_TRUE(sparks->IsPlaying()) << "the enemy's knife-hit effect";

  // Two seconds in the bone must neither return the knife nor deal its damage again.
  Steps(100);
  EXPECT_TRUE(knife.IsCommissioned());
  EXPECT_EQ(knife.GetTransform().Parent(), stuckIn);
  EXPECT_FLOAT_EQ(target.CurrentHealth(), 100.0f - ConfigOf(hand).CardDamage()) << "one hit";

  Data::Hub::Cleanup.OnNext();
  EXPECT_FALSE(knife.IsCommissioned());
  EXPECT_NE(knife.GetTransform().Parent(), stuckIn);
  EXPECT_EQ(InUse(kKnife), 0);
  EXPECT_EQ(Waiting(kKnife), 1);
  EXPECT_EQ(tracker->TrackedCount(), 0u);
}

TEST_F(ThrowingBlades, AKnifeWithABodyDrivesItAndStopsItWhereItSticks) {
  engine::assets::AssetDatabase local(THROWING_CONTENT_DIR, "data/");
  engine::assets::LoadReport report;
  const auto* source = local.Load<engine::assets::Template>("templates/driven_knife.json", report);
  ASSERT_NE(source, nullptr) << report.ToString();
  testing_support::Crate& crate = CrateAt(engine::Vector3(0, 1, 6), engine::Vector3(2, 2, 0.4));
  Hands::Knife* knife = Hands::TakeProjectile<Hands::Knife>(source);
  ASSERT_NE(knife, nullptr);
  knife->GetTransform().SetPosition(engine::Vector3(0, 1, 0));
  // Of length 2, which shows that only the direction counts: the velocity checked below is 20, not
  // 40.
  knife->SetDirection(engine::Vector3(0, 0, 2));
  knife->Speed = 20.0f;
  knife->Damage = 7.0f;
  knife->Launch();
  auto& body = *knife->GetGameObject().GetComponent<engine::physics::Rigidbody>();
  Steps(3);
  EXPECT_NEAR(body.Velocity().z, 20.0f, 1e-3f);
  ASSERT_TRUE(StepUntil([&] { return !knife->InFlight(); }, 1.0f));
  EXPECT_TRUE(body.IsKinematic());
  EXPECT_EQ(glm::length(body.Velocity()), 0.0f);
  EXPECT_EQ(crate.hits, 1);
  EXPECT_FLOAT_EQ(crate.taken, 7.0f);
  EXPECT_EQ(knife->GetTransform().Parent(), &crate.GetTransform());
  knife->Decommission();
  // `body` was taken from the first knife, so the check below relies on the pool handing the same
  // object back.
  knife = Hands::TakeProjectile<Hands::Knife>(source);
  EXPECT_FALSE(body.IsKinematic()) << "ready to fly again";
}

TEST_F(ThrowingBlades, TapsDuringAThrowOrItsReloadAreDroppedAndTheKnifeComesBackAfterHalfASecond) {
  SpawnAt(engine::Vector3(0, 0, 8));
  auto& hand = Hand<Hands::KnifeHand>("knife_hand");
  engine::GameObject& heldKnife = *world.MainScene().Find("KnifeHand/Model/Grip/FakeKnife");
  hand.Tap(TapAt(Spine()));
  Steps(2);
  hand.Tap(TapAt(Spine()));  // during the throw animation
  ASSERT_TRUE(StepUntil([&] { return tracker->TrackedCount() == 1; }, 1.0f));
  EXPECT_FALSE(hand.KnifeReady());
  hand.Tap(TapAt(Spine()));  // during the reload
  Steps(20);                 // 0.4 s
  EXPECT_EQ(InService<Hands::Knife>().size(), 1u) << "no tap was kept for later";
  EXPECT_FALSE(heldKnife.ActiveSelf());
  // Now 26 steps, or 0.52 s, since the knife left, just past the half second of the reload.
  Steps(6);
  EXPECT_TRUE(hand.KnifeReady());
  EXPECT_TRUE(heldKnife.ActiveSelf());
  EXPECT_TRUE(ThrowAt(hand, Spine()));
  // The first knife is still in service, as a stuck knife stays until cleanup, so it counts along
  // with the new one.
  EXPECT_EQ(InService<Hands::Knife>().size(), 2u);
}

TEST_F(ThrowingBlades, AKnifeThrownAtTheSkyAimsAlongTheTapAndReturnsPastItsRange) {
  auto& hand = Hand<Hands::KnifeHand>("knife_hand");
  const engine::Ray up = TapAt(engine::Vector3(3, 40, 30));
  const engine::Vector3 launch =
      world.MainScene().Find("KnifeHand/Model/Grip")->GetTransform().Position();
  hand.Tap(up);
  EXPECT_LT(glm::length(hand.ThrowDirection() - glm::normalize(up.GetPoint(36.0f) - launch)), 1e-5f)
      << "aimed at the point 36 units along the ray";
  ASSERT_TRUE(StepUntil([&] { return tracker->TrackedCount() == 1; }, 1.0f));
  Hands::Knife& knife = *InService<Hands::Knife>()[0];
  const engine::Vector3 from = knife.GetTransform().Position();
  float farthest = 0.0f;
  // The bound of 40 ends the loop if the knife never returns.
  while (knife.IsCommissioned() && farthest < 40.0f) {
    // Measured before the step, so it ends up holding the last distance seen in service.
    farthest = glm::length(knife.GetTransform().Position() - from);
    Steps(1);
  }
  EXPECT_FALSE(knife.IsCommissioned());
  // One step at 30 units a second is 0.6, so the last distance seen lies between 24.4 and 25.6.
  EXPECT_GT(farthest, 25.0f - 30.0f * kStep) << "it flew its whole range";
  EXPECT_LE(farthest, 25.0f + 30.0f * kStep);
  EXPECT_EQ(Waiting(kKnife), 1);
  EXPECT_EQ(tracker->TrackedCount(), 0u);
}

// The signed turn about the up axis from `a` to `b`, in degrees within (-180, 180].
float YawBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
  // The inverse takes `a` out of `b` and leaves the turn in the frame of `a`.
  const float yaw = engine::EulerAngles(glm::inverse(a) * b).y;
  // An angle of 340 becomes -20, while exactly 180 stays positive.
  return yaw > 180.0f ? yaw - 360.0f : yaw;
}

TEST_F(ThrowingBlades, TheCardInTheHandShowsAFaceDrawnFromTheEnginesSeededGenerator) {
  auto& hand = Hand<Hands::CardHand>("card_hand");
  engine::GameObject& cards = *world.MainScene().Find("CardHand/Model/Grip/Cards");
  ASSERT_TRUE(StepUntil([&] { return cards.ActiveSelf(); }, 1.0f)) << "fetched when brought out";
  EXPECT_TRUE(hand.CardReady());
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    engine::Random::InitState(seed);
    const int expected = engine::Random::Range(0, 4);
    engine::Random::InitState(seed);
    hand.GetWeapon();
    ASSERT_EQ(hand.RndCard(), expected) << "seed " << seed;
    seen.insert(expected);
    for (int face = 0; face < 4; ++face)
      EXPECT_EQ(cards.GetTransform()
                    .GetChild(static_cast<std::size_t>(face))
                    .GetGameObject()
                    .ActiveSelf(),
                face == expected);
  }
  EXPECT_GT(seen.size(), 2u);
}

TEST_F(ThrowingBlades, UntilTheTutorialIsPassedTheCardHandIdlesEmptyTillTheTutorialHandsItACard) {
  // Set before the hand comes out, because the hand decides then whether to fetch a card.
  Profile::PlayerProfile::SetTurorialPassed(false);
  auto& hand = Hand<Hands::CardHand>("card_hand");
  engine::GameObject& cards = *world.MainScene().Find("CardHand/Model/Grip/Cards");
  auto* animator = world.MainScene().Find("CardHand/Model")->GetComponent<engine::anim::Animator>();
  EXPECT_EQ(animator->GetCurrentStateInfo(0).fullPath, "Base Layer.Idle.Card_idle");
  // One second is what a fetch is given in the other tests, so a card on its way would have shown
  // by now.
  Steps(50);
  EXPECT_FALSE(cards.ActiveSelf());
  Data::Hub::TutorGetWeapon.OnNext();
  EXPECT_TRUE(StepUntil([&] { return cards.ActiveSelf(); }, 1.0f));
  EXPECT_TRUE(hand.CardReady());
}

TEST_F(ThrowingBlades, ACardShowsTheFaceItLeftWithSticksAtASlantAndPutsItsTrailOut) {
  Enemies::Enemy& target = SpawnAt(engine::Vector3(0, 0, 8));
  auto& hand = Hand<Hands::CardHand>("card_hand");
  ASSERT_TRUE(StepUntil([&] { return hand.CardReady(); }, 1.0f));
  const int face = hand.RndCard();
  ASSERT_TRUE(ThrowAt(hand, Spine()));
  engine::GameObject& held = *world.MainScene().Find("CardHand/Model/Grip/Cards");
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_FALSE(held.GetTransform().GetChild(i).GetGameObject().ActiveSelf()) << "none held";

  Hands::Card& card = *InService<Hands::Card>().at(0);
  engine::Transform& model = card.GetTransform().GetChild(0);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(model.GetChild(static_cast<std::size_t>(i)).GetGameObject().ActiveSelf(), i == face);
  auto* trail = model.GetChild(static_cast<std::size_t>(face))
                    .GetGameObject()
                    .GetComponent<engine::render::TrailRenderer>();
  engine::Quaternion spin = model.LocalRotation();
  ASSERT_TRUE(StepUntil(
      [&] {
        if (card.InFlight()) spin = model.LocalRotation();
        return !card.InFlight();
      },
      1.0f));
  // The last step spun the card once more (1080 degrees a second) before the slant was added.
  const float turn = YawBetween(spin, model.LocalRotation()) - 1080.0f * kStep;
  EXPECT_GE(std::abs(turn), 25.0f - 1e-3f) << turn;
  EXPECT_LT(std::abs(turn), 50.0f) << turn;
  EXPECT_LT(glm::length(card.GetTransform().Forward() - card.Direction()), 1e-4f)
      << "the card keeps its forward axis";
  EXPECT_FLOAT_EQ(target.CurrentHealth(), 100.0f - ConfigOf(hand).CardDamage());
  EXPECT_TRUE(target.Conditions().Conditions().empty());
  EXPECT_FALSE(trail->Enabled());
  EXPECT_EQ(trail->PositionCount(), 0);

  Data::Hub::Cleanup.OnNext();
  EXPECT_TRUE(trail->Enabled()) << "ready for its next flight";
  EXPECT_EQ(Waiting(kCard), 1);
}

TEST_F(ThrowingBlades, ACardAimsWhenItLeavesTheHandAlongTheRayOfItsTap) {
  Enemies::Enemy& target = SpawnAt(engine::Vector3(0, 0, 8));
  auto& hand = Hand<Hands::CardHand>("card_hand");
  ASSERT_TRUE(StepUntil([&] { return hand.CardReady(); }, 1.0f));
  const engine::Ray tap = TapAt(Spine());
  hand.Tap(tap);
  target.GetTransform().SetPosition(engine::Vector3(6, 0, 8));  // gone from the ray
  ASSERT_TRUE(StepUntil([&] { return tracker->TrackedCount() == 1; }, 1.0f));
  Hands::Card& card = *InService<Hands::Card>().at(0);
  // The way to the aim point is the same from anywhere on the flight line, so a step already flown
  // doesn't matter.
  const engine::Vector3 launch = card.GetTransform().Position();
  // The ray of the tap is followed at the release, when it meets nothing, so the card heads for
  // the point 36 units along it. Had the aim been fixed at the tap, the card would head for the
  // enemy's old place, about 8 units out.
  EXPECT_LT(glm::length(card.Direction() - glm::normalize(tap.GetPoint(36.0f) - launch)), 1e-4f);
  EXPECT_TRUE(StepUntil([&] { return !card.IsCommissioned(); }, 2.0f)) << "it met nothing";
  EXPECT_FLOAT_EQ(target.CurrentHealth(), 100.0f);
}

}  // namespace

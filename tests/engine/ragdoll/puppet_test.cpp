#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/subscription.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/puppet.h"

namespace {

using engine::Vector3;
using engine::ragdoll::Muscle;
using engine::ragdoll::Puppet;
using engine::ragdoll::PuppetMode;
using engine::ragdoll::PuppetState;
using engine::ragdoll::SegmentDefinition;

// Rigs use this for the world's settings and for each step, so 50 steps are one second and the 2 s
// wait before getting up is 100 steps.
constexpr float kStep = 0.02f;

// An enemy of three bones standing on the ground: hips at 1 m, spine above, head on top.
struct Rig {
  Rig() {
    engine::GameObject& ground = world.MainScene().CreateObject("Ground");
    // The box is 1 m high and centred at -0.5, which puts its top at y = 0, the level the enemy
    // stands on.
    ground.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    ground.AddComponent<engine::physics::BoxCollider>().SetSize(Vector3(200, 1, 200));
    enemy = &world.MainScene().CreateObject("Enemy");
    hips = Bone("Hips", enemy->GetTransform(), Vector3(0, 1.0f, 0));
    spine = Bone("Spine", *hips, Vector3(0, 1.4f, 0));
    head = Bone("Head", *spine, Vector3(0, 1.8f, 0));
    puppet = &enemy->AddComponent<Puppet>();
    // The second value is the index of the parent segment in this array, with -1 for the root: the
    // spine hangs from entry 0, the head from entry 1.
    const SegmentDefinition segments[] = {
        {hips, -1, engine::ragdoll::SegmentShape::Box, 0.4f, 0.15f, 10.0f},
        {spine, 0, engine::ragdoll::SegmentShape::Capsule, 0.4f, 0.12f, 2.0f},
        {head, 1, engine::ragdoll::SegmentShape::Capsule, 0.3f, 0.1f, 1.0f},
    };
    puppet->Build(segments);
    // The callbacks capture this rig's address, so a rig has to stay where it was built; copying
    // or moving one would leave them writing to the old object.
    subscriptions.push_back(puppet->LoseBalance().Subscribe(
        [this] { events.push_back("lose@" + std::to_string(steps)); }));
    subscriptions.push_back(puppet->RegainBalance().Subscribe(
        [this] { events.push_back("regain@" + std::to_string(steps)); }));
  }
  engine::Transform* Bone(const char* name, engine::Transform& parent, const Vector3& at) {
    engine::GameObject& o = world.MainScene().CreateObject(name, &parent);
    o.GetTransform().SetPosition(at);
    return &o.GetTransform();
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) {
      // Counted before the world steps, so an event raised during the nth step is stamped n. One
      // raised between steps carries the number of steps already done.
      ++steps;
      world.Step(kStep);
    }
  }
  // The distance between a bone and the body that stands for it, in metres. The bone must be one
  // of those given to Build, since the muscle is used without a check.
  float Offset(const engine::Transform& bone) {
    Muscle* m = puppet->MuscleOf(bone);
    return glm::distance(m->Body()->Position(), bone.Position());
  }
  // A blow at the middle of the body, as a thrown boulder gives.
  void Knock() {
    Muscle* m = puppet->MuscleOf(*spine);
    // The first argument lowers the pin by a tenth of its value: 8 takes a full pin from 1 to 0.2,
    // and half as much, 0.4, comes off a direct neighbour, leaving 0.6.
    m->Hit(8.0f, Vector3(0, 0, 7000), m->Body()->Position());
  }

  // Declared first so that it is destroyed last: the subscriptions and the event log they write to
  // are gone before the world is.
  engine::World world{engine::WorldSettings{kStep}};
  engine::GameObject* enemy = nullptr;
  engine::Transform* hips = nullptr;
  engine::Transform* spine = nullptr;
  engine::Transform* head = nullptr;
  Puppet* puppet = nullptr;
  std::vector<std::string> events;
  std::vector<engine::Subscription> subscriptions;
  int steps = 0;
};

// Each case has a rig of its own (one world at a time).
class Puppets : public ::testing::Test, public Rig {};

TEST_F(Puppets, AnAlivePuppetFollowsItsAnimatedBones) {
  ASSERT_EQ(puppet->Muscles().size(), 3u);
  EXPECT_EQ(puppet->Root()->Name(), "Enemy Puppet");
  Steps(10);
  EXPECT_LT(Offset(*head), 0.05f) << "muscles hold it up against gravity";
  // 0.02 m per 0.02 s step is a walk at 1 m/s. The last position is 0.02 * 49 = 0.98, which is the
  // x expected of the head below.
  for (int i = 0; i < 50; ++i) {
    enemy->GetTransform().SetPosition(Vector3(0.02f * static_cast<float>(i), 0, 0));
    Steps(1);
  }
  EXPECT_LT(Offset(*hips), 0.1f);
  EXPECT_NEAR(puppet->MuscleOf(*head)->Body()->Position().x, 0.98f, 0.1f);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(puppet->HasBalance());
}

TEST_F(Puppets, AHardHitLosesBalanceAndTheBodyGetsUpAfterTheDelay) {
  Steps(5);
  Knock();
  // Read before any step, because a hit lowers the pins inside the call.
  EXPECT_NEAR(puppet->MuscleOf(*spine)->Pin(), 0.2f, 1e-5f);
  EXPECT_NEAR(puppet->MuscleOf(*head)->Pin(), 0.6f, 1e-5f) << "neighbours give way by half";
  Steps(20);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(puppet->HasBalance());
  // "lose@" has five characters, so what follows is the step number. The exact step of the fall is
  // left open; only the delay counted from it is fixed.
  const int lost = std::stoi(events[0].substr(5));
  Steps(100);  // 2 s
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1], "regain@" + std::to_string(lost + 100));
  EXPECT_TRUE(puppet->HasBalance());
  // Five more seconds give the body time to return to its bones, and the event count shows that
  // getting up does not cause a second fall.
  Steps(250);
  EXPECT_LT(Offset(*hips), 0.1f) << "blended back to the animation";
  EXPECT_EQ(events.size(), 2u);
}

TEST(PuppetTiming, TheSameRunGivesTheSameEvents) {
  std::vector<std::string> first;
  {
    // The inner scope destroys this rig and its world before the next one is built. The events
    // carry step numbers, so a run that differs by a single step fails the comparison.
    Rig rig;
    rig.Steps(5);
    rig.Knock();
    rig.Steps(150);
    first = rig.events;
  }
  Rig again;
  again.Steps(5);
  again.Knock();
  again.Steps(150);
  EXPECT_EQ(again.events, first);
  EXPECT_EQ(first.size(), 2u);
}

TEST_F(Puppets, DeadPuppetsGoLimpAndNeverGetUpUntilAliveAgain) {
  Steps(3);
  puppet->SetState(PuppetState::Dead);
  EXPECT_EQ(events, (std::vector<std::string>{"lose@3"})) << "inside the call";
  Steps(100);
  EXPECT_LT(head->Position().y, 1.0f) << "the drawn body lies where its segments fell";
  EXPECT_LT(Offset(*head), 1e-4f);
  Knock();
  Steps(200);
  EXPECT_EQ(events.size(), 1u) << "never gets up while dead";
  puppet->SetState(PuppetState::Alive);
  Steps(100);
  EXPECT_EQ(events, (std::vector<std::string>{"lose@3", "regain@403"}));
  Steps(250);
  EXPECT_LT(Offset(*hips), 0.1f) << "back on its feet";
  EXPECT_NEAR(hips->Position().y, 1.0f, 1e-4f) << "the bones stand as the animation poses them";
}

TEST_F(Puppets, AHitBoneRecoilsOnTheDrawnBodyAndComesBackAsItsPinGrows) {
  Steps(5);
  const Vector3 standing = spine->Position();
  Muscle* m = puppet->MuscleOf(*spine);
  m->Hit(5.0f, Vector3(0, 0, 1500), m->Body()->Position());
  Steps(4);
  EXPECT_GT(glm::distance(spine->Position(), standing), 0.01f) << "the blow shows";
  EXPECT_TRUE(events.empty()) << "without knocking the body out";
  Steps(100);
  EXPECT_EQ(m->Pin(), 1.0f);
  EXPECT_LT(glm::distance(spine->Position(), standing), 1e-4f) << "back on its animated pose";
}

TEST_F(Puppets, KinematicPuppetsFollowExactlyAndIgnoreHits) {
  puppet->SetMode(PuppetMode::Kinematic);
  enemy->GetTransform().SetPosition(Vector3(3, 0, 0));
  Steps(1);
  // In kinematic mode the blow must leave the pin at 1 and the body on its bone, though the same
  // blow knocks an active puppet over.
  Knock();
  Steps(1);
  EXPECT_LT(Offset(*hips), 1e-4f);
  EXPECT_EQ(puppet->MuscleOf(*hips)->Pin(), 1.0f);
  EXPECT_TRUE(puppet->MuscleOf(*hips)->Body()->IsKinematic());
  puppet->SetMode(PuppetMode::Active);
  EXPECT_FALSE(puppet->MuscleOf(*hips)->Body()->IsKinematic());
  Steps(20);
  EXPECT_LT(Offset(*hips), 0.1f);
  EXPECT_TRUE(events.empty());
}

// One rig at a time: each case builds its own.
TEST(PuppetRest, AFullyPinnedPuppetRestsOnItsBonesUntilSomethingWakesIt) {
  {
    Rig rig;
    rig.Steps(1);
    ASSERT_TRUE(rig.puppet->IsResting());
    rig.enemy->GetTransform().SetPosition(Vector3(2, 0, 0.5f));
    rig.Steps(1);
    EXPECT_LT(rig.Offset(*rig.head), 1e-4f) << "a resting segment stands exactly on its bone";
    EXPECT_TRUE(rig.puppet->MuscleOf(*rig.head)->Body()->IsKinematic());
  }

  struct Case {
    const char* waker;
    void (*wake)(Rig&);
  };
  const Case cases[] = {
      {"a light hit",
       [](Rig& r) {
         Muscle* m = r.puppet->MuscleOf(*r.spine);
         m->Hit(1.0f, Vector3(0, 0, 300), m->Body()->Position());
       }},
      {"death", [](Rig& r) { r.puppet->SetState(PuppetState::Dead); }},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.Steps(1);
    ASSERT_TRUE(rig.puppet->IsResting());
    const engine::physics::Rigidbody& spine = *rig.puppet->MuscleOf(*rig.spine)->Body();
    const Vector3 held = spine.Position();
    c.wake(rig);
    EXPECT_FALSE(rig.puppet->IsResting()) << c.waker;
    EXPECT_FALSE(spine.IsKinematic()) << c.waker;
    rig.Steps(3);
    EXPECT_GT(glm::distance(spine.Position(), held), 1e-3f) << c.waker << ": the segment moves";
  }

  {
    // A hit on the head: the head and the spine it hangs from give way, the hips stay held.
    Rig rig;
    rig.Steps(1);
    Muscle* head = rig.puppet->MuscleOf(*rig.head);
    head->Hit(1.0f, Vector3(0, 0, 100), head->Body()->Position());
    rig.Steps(1);
    EXPECT_FALSE(head->Body()->IsKinematic());
    EXPECT_FALSE(rig.puppet->MuscleOf(*rig.spine)->Body()->IsKinematic());
    EXPECT_TRUE(rig.puppet->MuscleOf(*rig.hips)->Body()->IsKinematic());
    rig.enemy->GetTransform().SetPosition(Vector3(0.02f, 0, 0));
    rig.Steps(1);
    EXPECT_LT(rig.Offset(*rig.hips), 1e-4f) << "a held segment stands exactly on its bone";
    rig.Steps(2);
    EXPECT_TRUE(rig.puppet->MuscleOf(*rig.spine)->Body()->IsKinematic())
        << "held again once its pin is full (0.05 back in 0.05 s)";
    EXPECT_FALSE(head->Body()->IsKinematic());
    EXPECT_FALSE(rig.puppet->IsResting());
    // The hips walk at 1 m/s when they are let go of.
    rig.enemy->GetTransform().SetPosition(Vector3(0.04f, 0, 0));
    rig.Steps(1);
    Muscle* hips = rig.puppet->MuscleOf(*rig.hips);
    hips->Hit(1.0f, Vector3(0.0f), hips->Body()->Position());
    EXPECT_FALSE(hips->Body()->IsKinematic());
    EXPECT_NEAR(hips->Body()->Velocity().x, 1.0f, 1e-3f) << "it goes on as its bone moved it";
  }

  Rig hit;
  hit.Steps(1);
  Muscle* spineMuscle = hit.puppet->MuscleOf(*hit.spine);
  spineMuscle->Hit(1.0f, Vector3(0, 0, 300), spineMuscle->Body()->Position());
  hit.Steps(3);
  EXPECT_FALSE(hit.puppet->IsResting()) << "its pin is growing back";
  hit.Steps(10);
  EXPECT_TRUE(hit.puppet->IsResting()) << "full pin again";
  EXPECT_TRUE(hit.events.empty());
}

TEST_F(Puppets, ThePuppetRootFollowsTheComponentsActivation) {
  enemy->SetActive(false);
  EXPECT_FALSE(puppet->Root()->ActiveSelf());
  enemy->SetActive(true);
  EXPECT_TRUE(puppet->Root()->ActiveSelf());
  engine::Destroy(*enemy);
  // The enemy is marked for destruction but still readable until the world steps, so the root can
  // be fetched here. The reference turns false once the root has gone with it.
  engine::Ref<engine::GameObject> root(puppet->Root());
  Steps(1);
  EXPECT_FALSE(root);
}

}  // namespace

namespace {

// Segments built on the enemy's own objects: a hit on one finds the enemy's components above it.
TEST(AuthoredSegments, AreBuiltOnTheGivenObjectsAndTakenOffWhenRebuilt) {
  engine::World world{engine::WorldSettings{kStep}};
  engine::GameObject& enemy = world.MainScene().CreateObject("Enemy");
  engine::GameObject& hips = world.MainScene().CreateObject("Hips", &enemy.GetTransform());
  hips.GetTransform().SetPosition(Vector3(0, 1, 0));
  engine::GameObject& ragdoll = world.MainScene().CreateObject("Ragdoll", &enemy.GetTransform());
  engine::GameObject& segment = world.MainScene().CreateObject("HipsBody", &ragdoll.GetTransform());
  segment.SetLayer(9);
  auto& puppet = enemy.AddComponent<Puppet>();
  SegmentDefinition definition;
  definition.bone = &hips.GetTransform();
  // Naming a body makes Build put the muscle on this object, which stays under its own parent and
  // is moved to the bone's height.
  definition.body = &segment;
  puppet.Build(std::span<const SegmentDefinition>(&definition, 1));
  Muscle* muscle = puppet.MuscleOf(hips.GetTransform());
  ASSERT_NE(muscle, nullptr);
  EXPECT_EQ(&muscle->GetGameObject(), &segment);
  EXPECT_EQ(segment.Layer(), 9) << "an authored object keeps its layer";
  EXPECT_EQ(segment.GetTransform().Parent(), &ragdoll.GetTransform());
  EXPECT_NEAR(segment.GetTransform().Position().y, 1.0f, 1e-5f);
  puppet.Build(std::span<const SegmentDefinition>(&definition, 1));
  // The step lets removals from the rebuild take effect; a collider left over from the first build
  // would make the count two.
  world.Step(kStep);
  std::vector<engine::physics::Collider*> colliders;
  segment.GetComponents(colliders);
  EXPECT_EQ(colliders.size(), 1u);
  ASSERT_TRUE(puppet.IsResting());
  puppet.SetEnabled(false);
  EXPECT_FALSE(segment.GetComponent<engine::physics::Rigidbody>()->IsKinematic())
      << "a disabled puppet's authored segments go limp";
  // This destroys the component, not the enemy. The segment object outlives it, but the rigidbody
  // that Build added must be gone after the step.
  engine::Destroy(puppet);
  world.Step(kStep);
  EXPECT_EQ(segment.GetComponent<engine::physics::Rigidbody>(), nullptr);
}

}  // namespace

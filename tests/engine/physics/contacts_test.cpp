#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/contacts.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vector3;
using engine::physics::Collider;
using engine::physics::Collision;

// Writes "<name>.<event> <other>" for every contact callback it hears.
class ContactRecorder : public engine::Component,
                        public engine::physics::CollisionListener,
                        public engine::physics::TriggerListener {
 public:
  ContactRecorder(std::vector<std::string>& journal, std::string name)
      : journal_(&journal), name_(std::move(name)) {}

  void OnCollisionEnter(const Collision& c) override {
    Note("CollisionEnter", *c.collider);
    // A copy, kept because the journal holds names only and tests look at normals, impulses and
    // velocities after the steps are over.
    enters.push_back(c);
  }
  void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider); }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }
  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

  std::vector<Collision> enters;

 private:
  // A crate landing on the ground gives "Crate.CollisionEnter Ground". The receiver's name was
  // stored when the recorder was made, while the other's is read at the event.
  void Note(const char* what, const Collider& other) {
    journal_->push_back(name_ + "." + what + " " + other.GetGameObject().Name());
  }
  // Points at the fixture's journal and does not own it.
  std::vector<std::string>* journal_;
  std::string name_;
};

class Contacts : public testing_support::PhysicsTest {
 protected:
  // Hands over the fixture's journal, so that all recorders of a test write to the same list.
  ContactRecorder& Listen(engine::GameObject& object) {
    return object.AddComponent<ContactRecorder>(journal, object.Name());
  }
  // Counts whole entries, so receiver, event and other object must all match.
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
  }
  std::vector<std::string> journal;
};

TEST_F(Contacts, AFallingBodyEntersOnceStaysAndExitsWithNormalsTowardsTheReceiver) {
  auto& ground = Box("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  auto& body = Body("Crate", Vector3(0, 1.5f, 0));
  ContactRecorder& crate = Listen(body.GetGameObject());
  ContactRecorder& floor = Listen(ground.GetGameObject());
  // The 1 m drop takes about 23 steps; the others are spent at rest, which gives well over the ten
  // stay events asked for below.
  Steps(60);
  EXPECT_EQ(Count("Crate.CollisionEnter Ground"), 1) << "enter is the start only";
  EXPECT_EQ(Count("Ground.CollisionEnter Crate"), 1);
  EXPECT_GT(Count("Crate.CollisionStay Ground"), 10);
  ASSERT_EQ(crate.enters.size(), 1u);
  const Collision& hit = crate.enters.front();
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts.front().normal.y, 1.0f, 1e-3f) << "from the ground towards the crate";
  // The same contact seen by the ground: each side gets the normal pointing at itself, so the two
  // have opposite signs.
  EXPECT_NEAR(floor.enters.front().contacts.front().normal.y, -1.0f, 1e-3f);
  EXPECT_EQ(hit.thisCollider.Get(), body.GetGameObject().GetComponent<Collider>());
  EXPECT_FALSE(hit.rigidbody) << "the ground is static";
  // Fallen 1 m: about 4.4 m/s down, stopped by the ground in that step.
  EXPECT_GT(hit.impulse.y, 3.0f);
  EXPECT_NEAR(hit.relativeVelocity.y, 4.4f, 0.5f) << "the ground rises towards the crate";
  EXPECT_EQ(floor.enters.front().impulse, -hit.impulse);

  // Cleared so that the whole list can be compared below, which also shows that no stay event is
  // raised in the step of the exit.
  journal.clear();
  body.GetTransform().SetPosition(Vector3(0, 5, 0));
  Steps(1);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Ground.CollisionExit Crate", "Crate.CollisionExit Ground"}))
      << "the collider made first hears first";
}

TEST_F(Contacts, BodiesHearAboutColliderOnTheirChildren) {
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  engine::GameObject& root = Object("Root", Vector3(0, 2, 0));
  // The root has a body but no collider of its own, so what it hears must come from the foot's
  // collider.
  root.AddComponent<engine::physics::Rigidbody>();
  // A world position, which puts the foot 1 below the root.
  engine::GameObject& foot = Object("Foot", Vector3(0, 1, 0), &root.GetTransform());
  foot.AddComponent<engine::physics::SphereCollider>();
  Listen(root);
  Listen(foot);
  Steps(50);
  EXPECT_EQ(Count("Foot.CollisionEnter Ground"), 1);
  EXPECT_EQ(Count("Root.CollisionEnter Ground"), 1);
  EXPECT_LT(root.GetTransform().Position().y, 1.6f) << "the body carries its child's collider";
}

TEST_F(Contacts, TriggersRaiseOnlyTriggerEventsOnBothSides) {
  auto& zone = Box("Zone", Vector3(0, 0, 0), Vector3(4, 1, 4));
  zone.SetIsTrigger(true);
  Listen(zone.GetGameObject());
  auto& ball = Body("Ball", Vector3(0, 3, 0));
  Listen(ball.GetGameObject());
  // The zone reaches from -0.5 to 0.5, so the ball is clear of it once its centre is below -1.
  // That drop of 4 m takes about 0.9 s of the 1.2 s run here.
  Steps(60);
  EXPECT_EQ(Count("Zone.TriggerEnter Ball"), 1);
  EXPECT_EQ(Count("Ball.TriggerEnter Zone"), 1);
  EXPECT_EQ(Count("Zone.TriggerExit Ball"), 1) << "it fell through";
  for (const std::string& e : journal)
    EXPECT_EQ(e.find("Collision"), std::string::npos) << e;
  EXPECT_LT(ball.GetTransform().Position().y, -1.0f);
}

TEST_F(Contacts, StaticCollidersTouchingNoBodyStayQuiet) {
  // A and B overlap by half and both overlap the zone, yet none has a rigid body, so neither a
  // collision nor a trigger event may come of it.
  auto& a = Box("A", Vector3(0.0f));
  Listen(a.GetGameObject());
  auto& b = Box("B", Vector3(0.5f, 0, 0));
  Listen(b.GetGameObject());
  auto& zone = Box("Zone", Vector3(0.0f));
  zone.SetIsTrigger(true);
  Listen(zone.GetGameObject());
  Steps(3);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Contacts, SwitchingToATriggerEndsTheCollisionAndStartsATriggerOverlap) {
  auto& ground = Box("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  Listen(ground.GetGameObject());
  // At 0.49 the crate reaches 0.01 into the ground. It touches from the first step without having
  // to fall, so gravity can be off.
  auto& body = Body("Crate", Vector3(0, 0.49f, 0));
  body.SetUseGravity(false);
  Steps(2);
  // Fatal if missing: without a collision under way there would be none for the switch to end.
  ASSERT_EQ(Count("Ground.CollisionEnter Crate"), 1);
  journal.clear();
  body.GetGameObject().GetComponent<Collider>()->SetIsTrigger(true);
  Steps(2);
  // The ground alone listens, so the list has just its own two entries.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Ground.TriggerEnter Crate", "Ground.CollisionExit Crate"}))
      << "trigger events first, then collisions";
}

TEST_F(Contacts, OneStepDeliversInTheDocumentedOrder) {
  // Zone A (made first) sees ball B enter while collisions begin elsewhere in the same step.
  auto& zone = Box("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2));
  zone.SetIsTrigger(true);
  Listen(zone.GetGameObject());
  auto& ground = Box("Ground", Vector3(10, -0.5f, 0), Vector3(4, 1, 4));
  Listen(ground.GetGameObject());
  // Placed 0.01 deep in the ground, as the ball is placed inside the zone, so that both contacts
  // begin in the same single step.
  auto& first = Body("First", Vector3(10, 0.49f, 0));
  Listen(first.GetGameObject());
  auto& ball = Body("Ball", Vector3(0, 0, 0));
  Listen(ball.GetGameObject());
  first.SetUseGravity(false);
  ball.SetUseGravity(false);
  Steps(1);
  // Trigger events come before collisions, and within a pair the collider made first hears first.
  // The recorders were added in the order of creation too.
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone.TriggerEnter Ball", "Ball.TriggerEnter Zone",
                                               "Ground.CollisionEnter First",
                                               "First.CollisionEnter Ground"}));
}

// A listener that destroys what touches it, the way a death trigger deactivates a bone.
class Deactivator : public engine::Component, public engine::physics::TriggerListener {
 public:
  // Runs while events are being delivered, so an object leaves the physics in the middle of the
  // delivery.
  void OnTriggerEnter(Collider& other) override { other.GetGameObject().SetActive(false); }
};

TEST_F(Contacts, AHandlerMayDeactivateWhatItHears) {
  auto& zone = Box("Zone", Vector3(0.0f), Vector3(4, 1, 4));
  zone.SetIsTrigger(true);
  zone.GetGameObject().AddComponent<Deactivator>();
  auto& a = Body("A", Vector3(0.0f));
  auto& b = Body("B", Vector3(1, 0, 0));
  // Both bodies start inside the zone. Switching off the first must not lose the event for the
  // second.
  Steps(2);
  EXPECT_FALSE(a.GetGameObject().ActiveSelf());
  EXPECT_FALSE(b.GetGameObject().ActiveSelf());
  // The ray comes down where A stood. It also crosses the zone, but a trigger is no hit with the
  // default arguments, so a hit here would mean that A is still in the physics.
  EXPECT_FALSE(Physics().Raycast(engine::Ray{Vector3(0, 5, 0), Vector3(0, -1, 0)}));
}

// Runs its task on its first touch.
class OnFirstTouch : public engine::Component, public engine::physics::CollisionListener {
 public:
  explicit OnFirstTouch(std::function<void()> task) : task_(std::move(task)) {}
  void OnCollisionEnter(const Collision&) override {
    if (task_) std::exchange(task_, nullptr)();
  }

 private:
  std::function<void()> task_;
};

TEST_F(Contacts, CollidersMadeWhileContactsAreDeliveredLeaveTheRestOfTheDeliveryIntact) {
  // The room for pairs grows with the colliders, but only between steps: the delivery under way
  // walks the pairs it collected.
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 10));
  auto& first = Body("A", Vector3(-3, 0.45f, 0));
  // More colliders than the world had room for, far away.
  first.GetGameObject().AddComponent<OnFirstTouch>([this] {
    for (int i = 0; i < 300; ++i)
      Box("Yard", Vector3(100.0f + 2.0f * static_cast<float>(i), 0, 100));
  });
  std::vector<ContactRecorder*> others;
  for (int i = 0; i < 4; ++i) {
    auto& body = Body("B" + std::to_string(i), Vector3(2.0f * static_cast<float>(i), 0.45f, 0));
    others.push_back(&Listen(body.GetGameObject()));
  }
  Steps(3);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Count("B" + std::to_string(i) + ".CollisionEnter Ground"), 1);
    ASSERT_EQ(others[static_cast<std::size_t>(i)]->enters.size(), 1u);
    EXPECT_FALSE(others[static_cast<std::size_t>(i)]->enters[0].contacts.empty());
  }
}

TEST_F(Contacts, ListenersAddedOrRemovedWhileTouchingAreHeardFromTheNextStep) {
  // What an object listens for is kept between steps: it must follow its components.
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  auto& body = Body("Crate", Vector3(0, 0.5f, 0));
  // The contact begins with nobody listening, so the recorder added next hears a stay first and
  // not an enter.
  Steps(5);
  ASSERT_TRUE(journal.empty());
  ContactRecorder& crate = Listen(body.GetGameObject());
  Steps(1);
  EXPECT_EQ(Count("Crate.CollisionStay Ground"), 1);
  engine::Destroy(crate);
  Steps(1);  // it goes at the end of that frame
  // Counted after the step in which the recorder goes, so that it does not matter whether that
  // step was still heard.
  const int heard = Count("Crate.CollisionStay Ground");
  Steps(3);
  EXPECT_EQ(Count("Crate.CollisionStay Ground"), heard) << "a removed listener hears no more";
}

}  // namespace

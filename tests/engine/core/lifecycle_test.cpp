/*
 * Checks when components wake, start, stop and go. Recorders write each callback to the fixture's
 * journal, and the tests compare it after activating, disabling or destroying something and
 * stepping the world. Waking, enabling and disabling happen inside the call that causes them,
 * while starting and destruction wait for a frame, so where a test steps or clears the journal
 * matters. Later tests cover a component that destroys itself, one that throws, moving objects
 * between scenes and searching all scenes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"

namespace {

using testing_support::Journal;
using testing_support::kFrame;
using testing_support::LifecycleRecorder;
using testing_support::Recorder;

class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, whose teardown still writes to it
  engine::World world;
  engine::Scene& scene = world.MainScene();
};

TEST_F(LifecycleTest, HierarchyWakesAndEnablesBeforeAnythingStarts) {
  // Created inactive so that the whole hierarchy can be built before anything wakes. The child is
  // active itself but is held back by its parent.
  engine::GameObject& root = scene.CreateObject("Root", nullptr, false);
  root.AddComponent<LifecycleRecorder>(journal, "A");
  root.AddComponent<LifecycleRecorder>(journal, "B");
  engine::GameObject& child = scene.CreateObject("Child", &root.GetTransform());
  child.AddComponent<LifecycleRecorder>(journal, "C");
  EXPECT_TRUE(journal.empty()) << "nothing wakes while the root is inactive";

  root.SetActive(true);
  // Each component is woken and enabled before the next one, the parent's before the child's.
  // Starting waits for the next frame.
  EXPECT_EQ(journal,
            (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"}));
  journal.clear();
  world.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"A.Start", "B.Start", "C.Start"}));
}

TEST_F(LifecycleTest, DeactivationRunsHandlersInsideTheCallInHierarchyOrder) {
  engine::GameObject& root = scene.CreateObject("Root");
  root.AddComponent<LifecycleRecorder>(journal, "A");
  engine::GameObject& child = scene.CreateObject("Child", &root.GetTransform());
  child.AddComponent<LifecycleRecorder>(journal, "C");
  world.Step(kFrame);
  journal.clear();

  root.SetActive(false);
  // No frame has run since the call, so both handlers ran inside it, the parent's first.
  EXPECT_EQ(journal, (Journal{"A.OnDisable", "C.OnDisable"}));
  journal.clear();
  root.SetActive(true);
  world.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"A.OnEnable", "C.OnEnable"})) << "no second wake or start";
}

TEST_F(LifecycleTest, DisabledComponentWakesButStartsOnlyOnceEnabled) {
  engine::GameObject& object = scene.CreateObject("Object", nullptr, false);
  auto& recorder = object.AddComponent<LifecycleRecorder>(journal, "A");
  // Disabled before the object is activated, because activation would otherwise enable it at once.
  recorder.SetEnabled(false);
  object.SetActive(true);
  world.Step(kFrame);
  // Waking depends on the object being active and not on the component being enabled; the frame
  // that was stepped started nothing.
  EXPECT_EQ(journal, (Journal{"A.Awake"}));

  recorder.SetEnabled(true);
  world.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start"}));
}

TEST_F(LifecycleTest, EngineCallbacksAreOptInAndBeginAfterStart) {
  engine::GameObject& object = scene.CreateObject("Object");
  object.AddComponent<Recorder>(journal, "R");
  object.AddComponent<LifecycleRecorder>(journal, "L");
  // Exactly one physics step long, so FixedUpdate appears once. Both components start before it,
  // within the same frame.
  world.Step(0.02f);
  EXPECT_EQ(journal, (Journal{"R.Awake", "R.OnEnable", "L.Awake", "L.OnEnable", "R.Start",
                              "L.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadNullAfterwards) {
  engine::GameObject& root = scene.CreateObject("Root");
  // A recorder that also takes frame callbacks, so an Update after the destroy request would show
  // up in the journal.
  auto& a = root.AddComponent<Recorder>(journal, "A");
  engine::GameObject& child = scene.CreateObject("Child", &root.GetTransform());
  child.AddComponent<LifecycleRecorder>(journal, "C");
  world.Step(kFrame);
  journal.clear();

  // Only the root is passed to Destroy, but the handles to its child, its component and the
  // child's transform must turn null with it.
  engine::Ref<engine::GameObject> rootRef(root);
  engine::Ref<engine::GameObject> childRef(child);
  engine::Ref<Recorder> componentRef(a);
  engine::Ref<engine::Transform> transformRef(child.GetTransform());
  engine::Destroy(root);
  EXPECT_TRUE(rootRef) << "until the end of the frame the object still answers";
  EXPECT_EQ(rootRef->Name(), "Root");
  EXPECT_TRUE(journal.empty());

  world.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"A.OnDisable", "C.OnDisable", "A.OnDestroy", "C.OnDestroy"}))
      << "no Update once destruction was asked for; every disable before any destroy";
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(transformRef);
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  engine::GameObject& object = scene.CreateObject("Object");
  auto& a = object.AddComponent<LifecycleRecorder>(journal, "A");
  object.AddComponent<LifecycleRecorder>(journal, "B");
  world.Step(kFrame);
  journal.clear();
  engine::Ref<LifecycleRecorder> ref(a);
  engine::Destroy(a);
  world.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnDestroy"}));
  EXPECT_FALSE(ref);
  // Component B stays, and its absence from the journal shows that it was not disabled either.
  EXPECT_EQ(object.Components().size(), 1u);
}

// A single-instance component that finds another instance destroys itself in its wake, and
// still finishes that wake; it is then never enabled or started.
class Singleton : public engine::Component {
 public:
  // Shared by all worlds in the process, so the destructor has to clear it or the next world's
  // first instance would take itself for a duplicate.
  static inline Singleton* instance = nullptr;
  explicit Singleton(Journal& journal) : journal_(&journal) {}
  ~Singleton() override {
    // The comparison keeps a dying duplicate from clearing the entry of the instance that stays.
    if (instance == this) instance = nullptr;
  }

 protected:
  void Awake() override {
    if (instance != nullptr && instance != this) {
      // Destruction is deferred, so the object is still valid for the rest of this method.
      engine::Destroy(*this);
      journal_->push_back("duplicate.Awake finished");
      return;
    }
    instance = this;
    journal_->push_back("first.Awake");
  }
  void OnEnable() override { journal_->push_back(Name() + ".OnEnable"); }
  void Start() override { journal_->push_back(Name() + ".Start"); }
  void OnDestroy() override { journal_->push_back(Name() + ".OnDestroy"); }

 private:
  // Works in OnDestroy too, because the entry is cleared later, in the destructor.
  std::string Name() const { return instance == this ? "first" : "duplicate"; }
  Journal* journal_;
};

TEST_F(LifecycleTest, DuplicateSingleInstanceDestroysItselfInItsWake) {
  scene.CreateObject("First").AddComponent<Singleton>(journal);
  scene.CreateObject("Second").AddComponent<Singleton>(journal);
  world.Step(kFrame);
  // The duplicate gets neither OnEnable nor Start, but OnDestroy still runs for it. The first
  // instance is alive at this point, so its own OnDestroy is not in the list.
  EXPECT_EQ(journal, (Journal{"first.Awake", "first.OnEnable", "duplicate.Awake finished",
                              "first.Start", "duplicate.OnDestroy"}));
}

class Thrower : public engine::Component, public engine::FrameUpdate {
 public:
  int updates = 0;
  void Update() override {
    // Counted before the throw, so calls that fail are included.
    ++updates;
    throw std::runtime_error("boom");
  }
};

TEST_F(LifecycleTest, FailingCallbackIsLoggedAndTheOthersCarryOn) {
  engine::ScopedLogCapture log;
  auto& thrower = scene.CreateObject("Bad").AddComponent<Thrower>();
  scene.CreateObject("Good").AddComponent<Recorder>(journal, "G");
  world.Step(kFrame);
  world.Step(kFrame);
  // The exception does not switch the component off: it is called again in the second frame and
  // logged again.
  EXPECT_EQ(thrower.updates, 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Thrower on 'Bad' failed: boom"), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "G.Update"), 2);
}

TEST_F(LifecycleTest, ReparentingUnderAnotherSceneMovesTheObject) {
  engine::Scene& level = world.CreateScene("Level");
  engine::GameObject& anchor = level.CreateObject("Anchor");
  engine::GameObject& mover = scene.CreateObject("Mover");
  scene.CreateObject("Passenger", &mover.GetTransform());
  // Changing the parent is enough to change the scene, and the passenger moves along as part of
  // the hierarchy.
  mover.GetTransform().SetParent(&anchor.GetTransform());
  EXPECT_EQ(&mover.GetScene(), &level);
  EXPECT_EQ(scene.ObjectCount(), 0u);
  // The path names each level from the scene's root object down, separated by slashes.
  EXPECT_EQ(level.Find("Anchor/Mover/Passenger")->Name(), "Passenger");
}

// Unrelated to Component, so a search for it has to match components by a second base class.
class Marker {
 public:
  virtual ~Marker() = default;
};
class MarkedRecorder : public LifecycleRecorder, public Marker {
 public:
  using LifecycleRecorder::LifecycleRecorder;
};

TEST_F(LifecycleTest, FindFirstActiveSearchesEverySceneByClassOrInterface) {
  // Two candidates that must be passed over come first: one on an inactive object, then a disabled
  // one on an active object. The match is created last and in another scene, so stopping at the
  // first scene or ignoring either state would give a different result.
  engine::GameObject& hidden = scene.CreateObject("Hidden", nullptr, false);
  hidden.AddComponent<MarkedRecorder>(journal, "hidden");
  auto& disabled = scene.CreateObject("Disabled").AddComponent<MarkedRecorder>(journal, "off");
  disabled.SetEnabled(false);
  auto& wanted =
      world.CreateScene("Level").CreateObject("Wanted").AddComponent<MarkedRecorder>(journal, "w");
  EXPECT_EQ(world.FindFirstActive<Marker>(), &wanted);
  EXPECT_EQ(world.FindFirstActive<MarkedRecorder>(), &wanted);
  // With no component of the type in any scene the search gives null.
  EXPECT_EQ(world.FindFirstActive<Thrower>(), nullptr);
}

}  // namespace

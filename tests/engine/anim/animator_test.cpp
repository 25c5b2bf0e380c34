/*
 * Steps a small world with fixed frame times and checks which state an Animator is in, which
 * events it sends and where it puts a bone. The fixture builds an inactive hand from the
 * controller that MakeHand fills; a test activates it, sets parameters or calls Play, and lets
 * Frames pass time. Events reach the EventLog on the same object, which appends them to the
 * fixture's journal. The last test loads a controller with gaps from a file instead and counts the
 * log messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/content_types.h"
#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::AnimationEvent;
using engine::anim::Animator;
using engine::anim::AnimatorController;
using engine::anim::AnimatorParameterType;
using engine::anim::ConditionMode;

// Writes the events it hears ("GetWeapon@0.25") and takes only the names it knows.
class EventLog : public engine::Component, public engine::anim::AnimationEventReceiver {
 public:
  // Keeps the address of the caller's vector, so the vector must still exist whenever an event
  // arrives.
  explicit EventLog(std::vector<std::string>& journal) : journal_(&journal) {}
  bool OnAnimationEvent(const AnimationEvent& e) override {
    if (e.function != "GetWeapon" && e.function != "OnWeaponReady" && e.function != "Step")
      return false;
    // Stores the name without a time; the tests check the timing by how many frames they let pass.
    journal_->push_back(e.function);
    return true;
  }

 private:
  std::vector<std::string>* journal_;
};

AnimationClip Clip(std::string name, float length, bool loop,
                   std::vector<AnimationEvent> events = {}) {
  AnimationClip c;
  c.name = std::move(name);
  c.length = length;
  c.loop = loop;
  c.events = std::move(events);
  return c;
}

// A hand: "Fetch" (0.5 s, events at 0.2 and 0.5) then "Idle" (looping); "GetWeapon" fetches
// again from any state, "IsAttacking" switches to "Attack" and back.
AnimationEvent Event(float time, std::string function) {
  AnimationEvent e;
  e.time = time;
  e.function = std::move(function);
  return e;
}

void MakeHand(AnimatorController& c) {
  c.parameters = {{"GetWeapon", AnimatorParameterType::Trigger},
                  {"IsAttacking", AnimatorParameterType::Bool},
                  {"Power", AnimatorParameterType::Float}};
  // The second event lies exactly at the clip's end, where the state is also left, so it must fire
  // before the transition can drop it.
  c.clips.push_back(
      Clip("Fetch", 0.5f, false, {Event(0.2f, "GetWeapon"), Event(0.5f, "OnWeaponReady")}));
  c.clips.push_back(Clip("Idle", 1.0f, true));
  c.clips.push_back(Clip("Attack", 0.4f, true, {Event(0.1f, "Step")}));
  // Taken after the last push_back on purpose: adding another clip could move the vector's storage
  // and leave this reference dangling.
  AnimationClip& idle = c.clips[1];
  // The path starts below the animated object: its child "Arm", then "Hand". The y value rises
  // from 0 to 2 over one second.
  idle.curves.push_back({"Arm/Hand", {{0.0f, Vector3(0, 0, 0)}, {1.0f, Vector3(0, 2, 0)}}, {}, {}});
  engine::anim::AnimatorLayer base;
  base.name = "Base Layer";
  base.defaultState = "Fetch";
  base.states = {
      {"Fetch", "Fetch", 1.0f}, {"Idle.Card_idle", "Idle", 1.0f}, {"Attack", "Attack", 1.0f}};
  // Transitions name the idle state by its short name, though it is listed as "Idle.Card_idle".
  // Fetch leaves at exit time 1, the end of its clip, without a condition. The switch to Attack is
  // the one that fades, over 0.2; the others are immediate.
  base.transitions = {
      {"Fetch", "Card_idle", {}, true, 1.0f, 0.0f},
      {"Any", "Fetch", {{"GetWeapon", ConditionMode::If, 0}}, false, 1.0f, 0.0f},
      {"Card_idle", "Attack", {{"IsAttacking", ConditionMode::If, 0}}, false, 1.0f, 0.2f},
      {"Attack", "Card_idle", {{"IsAttacking", ConditionMode::IfNot, 0}}, false, 1.0f, 0.0f},
  };
  c.layers.push_back(base);
}

class Animators : public ::testing::Test {
 protected:
  Animators() {
    MakeHand(controller);
    // Created inactive, so that nothing plays until a test activates the hand.
    hand = &world.MainScene().CreateObject("Hand", nullptr, false);
    engine::GameObject& arm = world.MainScene().CreateObject("Arm", &hand->GetTransform());
    // This bone shares the name "Hand" with the root object; the curves reach it as "Arm/Hand".
    bone = &world.MainScene().CreateObject("Hand", &arm.GetTransform()).GetTransform();
    hand->AddComponent<EventLog>(journal);
    animator = &hand->AddComponent<Animator>();
    animator->SetController(&controller);
  }
  void Frames(int count, float delta = 0.05f) {
    for (int i = 0; i < count; ++i)
      world.Step(delta);
  }
  std::string State() { return animator->GetCurrentStateInfo(0).fullPath; }

  // Declared before the world and so destroyed after it, because the animator in that world was
  // given its address.
  AnimatorController controller;
  engine::World world;
  engine::GameObject* hand = nullptr;
  engine::Transform* bone = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> journal;
};

TEST_F(Animators, TheDefaultStatePlaysWithItsEventsWheneverTheObjectBecomesActive) {
  hand->SetActive(true);
  Frames(1, 0.01f);  // starts; no time yet
  Frames(4);         // 0.2 s
  EXPECT_EQ(journal, (std::vector<std::string>{"GetWeapon"}));
  Frames(6);  // 0.5 s
  EXPECT_EQ(journal, (std::vector<std::string>{"GetWeapon", "OnWeaponReady"}));
  EXPECT_EQ(State(), "Base Layer.Idle.Card_idle") << "left after its exit time";
  hand->SetActive(false);
  hand->SetActive(true);
  // Activation resets the state at once, before a frame has passed.
  EXPECT_EQ(State(), "Base Layer.Fetch");
  journal.clear();
  // Ten frames of 0.05 s cover the 0.5 s clip; unlike the first activation, this one needs no
  // extra frame to start.
  Frames(10);
  EXPECT_EQ(journal, (std::vector<std::string>{"GetWeapon", "OnWeaponReady"}));
}

TEST_F(Animators, EventsFireAtTheirTimeScaledBySpeedAndNeverAtSpeedZero) {
  hand->SetActive(true);
  animator->SetSpeed(0.0f);
  Frames(40);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
  animator->SetSpeed(2.0f);
  Frames(2);  // 0.1 s at twice the speed: 0.2 s of clip
  EXPECT_EQ(journal, (std::vector<std::string>{"GetWeapon"}));
  // A third frame adds 0.1 s of clip time: 0.3 s of the 0.5 s clip is 0.6.
  Frames(1);
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.6f, 1e-4f);
}

TEST_F(Animators, TriggersLatchUntilATransitionTakesThem) {
  hand->SetActive(true);
  // One frame starts the animator and eleven add 0.55 s, just past the 0.5 s of Fetch.
  Frames(12);
  ASSERT_EQ(State(), "Base Layer.Idle.Card_idle");
  animator->SetTrigger("GetWeapon");
  animator->SetTrigger("NoSuchTrigger");  // ignored
  animator->SetBool("GetWeapon", true);   // the wrong type: ignored
  Frames(1);
  EXPECT_EQ(State(), "Base Layer.Fetch");
  // A trigger that stayed set would send the hand back to Fetch through the "Any" transition.
  Frames(12);
  EXPECT_EQ(State(), "Base Layer.Idle.Card_idle") << "the trigger was used up";
  animator->SetTrigger("GetWeapon");
  // Reset before a frame has run, so no transition gets to see the trigger.
  animator->ResetTrigger("GetWeapon");
  Frames(1);
  EXPECT_EQ(State(), "Base Layer.Idle.Card_idle");

  hand->SetActive(false);
  animator->SetTrigger("GetWeapon");
  // Had this value been kept, the hand would go on from idle to Attack after the fetch.
  animator->SetBool("IsAttacking", true);
  hand->SetActive(true);
  Frames(12);
  EXPECT_EQ(State(), "Base Layer.Idle.Card_idle") << "nothing set while inactive was kept";
  EXPECT_FALSE(animator->GetBool("IsAttacking"));
}

TEST_F(Animators, BoolTransitionsCrossFadeAndReportTheirStates) {
  hand->SetActive(true);
  Frames(12);
  animator->SetBool("IsAttacking", true);
  Frames(1);
  // While the fade runs, the target is reported as the next state and not yet as the current one.
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextStateInfo(0).IsName("Attack"));
  // Four more frames of 0.05 s complete the 0.2 fade.
  Frames(4);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Base Layer.Attack"));
  Frames(7);  // 0.55 s into the looping 0.4 s clip: its event at 0.1 on both passes
  // The second "Step" comes at 0.4 + 0.1 = 0.5 s, on the clip's second pass.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Step"), 2);
  animator->SetBool("IsAttacking", false);
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Card_idle"));
}

TEST_F(Animators, PlayJumpsByFullPathOrShortName) {
  hand->SetActive(true);
  Frames(1);
  // Layer -1 names no particular layer; the state is found by its path. The jump shows at once,
  // without a frame in between.
  animator->Play("Base Layer.Idle.Card_idle", -1, 0.5f);
  EXPECT_EQ(State(), "Base Layer.Idle.Card_idle");
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5f);
  animator->Play("Attack");
  EXPECT_EQ(State(), "Base Layer.Attack");
  engine::ScopedLogCapture log;
  // An unknown state gives one warning and leaves the current state playing.
  animator->Play("Base Layer.Nowhere");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no state 'Base Layer.Nowhere'"), 1);
  EXPECT_EQ(State(), "Base Layer.Attack");
}

TEST_F(Animators, ClipsMoveBonesAndOverrideSetsSwapClipsButKeepTheRest) {
  hand->SetActive(true);
  Frames(1);
  animator->Play("Card_idle", 0, 0.25f);
  Frames(1, 0.25f);  // clip time 0.5 of a 0..2 rise over 1 s
  EXPECT_NEAR(bone->LocalPosition().y, 1.0f, 1e-4f);
  animator->SetFloat("Power", 0.7f);

  engine::anim::AnimatorOverrideController overrides;
  overrides.controller = &controller;
  overrides.clips.push_back(Clip("SkinIdle", 1.0f, true));
  // Both keys hold x at 5, so the check below does not depend on the clip's time.
  overrides.clips[0].curves.push_back(
      {"Arm/Hand", {{0.0f, Vector3(5, 0, 0)}, {1.0f, Vector3(5, 0, 0)}}, {}, {}});
  overrides.overrides = {{"Idle", "SkinIdle"}};
  animator->SetOverrideController(&overrides);
  Frames(1);
  EXPECT_EQ(State(), "Base Layer.Idle.Card_idle");
  EXPECT_NEAR(animator->GetFloat("Power"), 0.7f, 1e-6f) << "parameters kept";
  EXPECT_NEAR(bone->LocalPosition().x, 5.0f, 1e-4f) << "the replacement clip plays";
}

TEST_F(Animators, LayersBlendOverTheBaseByTheirWeight) {
  engine::anim::AnimatorLayer upper;
  upper.name = "Upper";
  upper.weight = 0.5f;
  upper.states = {{"Raise", "Raise", 1.0f}};
  controller.clips.push_back(Clip("Raise", 1.0f, true));
  controller.clips.back().curves.push_back(
      {"Arm/Hand", {{0.0f, Vector3(0, 10, 0)}, {1.0f, Vector3(0, 10, 0)}}, {}, {}});
  controller.layers.push_back(upper);
  // The fixture has already handed this controller to the animator, so changes to it must be
  // announced before the hand starts.
  controller.Invalidate();
  hand->SetActive(true);
  Frames(1);
  ASSERT_EQ(animator->LayerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
  animator->Play("Card_idle", 0, 0.0f);
  // The tiny step keeps the idle curve near 0, so the upper layer's 10 at weight 0.5 gives about
  // 5. At weight 0 the base alone remains.
  Frames(1, 0.001f);
  EXPECT_NEAR(bone->LocalPosition().y, 5.0f, 0.01f);
  animator->SetLayerWeight(1, 0.0f);
  Frames(1, 0.001f);
  EXPECT_NEAR(bone->LocalPosition().y, 0.0f, 0.01f);
}

TEST(AnimatorAssets, MissingClipsAndStatesAreReportedWithTheFileAndTheAnimatorRunsOn) {
  // The content types must be registered before the database can load a controller.
  engine::anim::RegisterContentTypes();
  engine::assets::AssetDatabase assets(ANIM_CONTENT_DIR, "data/");
  engine::assets::LoadReport report;
  const auto* controller = assets.Load<AnimatorController>("anim/broken_hand.json", report);
  ASSERT_NE(controller, nullptr);
  // Capturing starts after the load and before activation, so the counts cover what the animator
  // itself reports.
  engine::ScopedLogCapture log;
  engine::World world;
  engine::GameObject& hand = world.MainScene().CreateObject("LeftHand", nullptr, false);
  auto& animator = hand.AddComponent<Animator>();
  animator.SetController(controller);
  hand.SetActive(true);
  for (int i = 0; i < 20; ++i)
    world.Step(0.05f);
  // These three errors are the three checked one by one below. Twenty frames pass, so a report
  // repeated in each frame would break the counts.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "'anim/broken_hand.json', used by 'LeftHand'"), 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing clip 'NoSuchClip'"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing state 'Missing'"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing state 'Run'"), 1);
  // This hand has no EventLog, so nothing takes the event.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no component takes the event 'GetWeapon'"), 1);
  EXPECT_EQ(animator.GetCurrentStateInfo(0).fullPath, "Base Layer.Idle");
}

}  // namespace

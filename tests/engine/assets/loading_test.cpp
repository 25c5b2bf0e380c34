#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tests/engine/assets/content_fixture.h"

namespace {

using samples::g_journal;
using samples::Marker;
using samples::Probe;
using Journal = std::vector<std::string>;

class LoadingTest : public testing_support::ContentFixture {};

TEST_F(LoadingTest, ReadsEveryFieldKind) {
  engine::Scene* scene = scenes->LoadScene("every_kind");
  ASSERT_NE(scene, nullptr);
  engine::GameObject& everything = *scene->Find("Everything");
  const Probe& p = *everything.GetComponent<Probe>();
  EXPECT_EQ(everything.Layer(), 3);
  EXPECT_NEAR(everything.GetTransform().Forward().x, 1.0f, 1e-5f);  // yawed 90 degrees
  EXPECT_EQ(everything.GetTransform().LocalScale(), engine::Vector3(2, 2, 2));
  EXPECT_EQ(p._count, -7);
  EXPECT_EQ(p._small, 255);
  EXPECT_FLOAT_EQ(p._speed, 2.25f);
  EXPECT_TRUE(p._flag);
  EXPECT_EQ(p._label, "all kinds");
  EXPECT_EQ(p._offset, engine::Vector3(0.5f, 0, -1));
  EXPECT_EQ(p._turn, engine::IdentityRotation);
  EXPECT_NEAR(p._tint.g, 128.0f / 255.0f, 1e-6f);
  EXPECT_NEAR(p._tint.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(p._mood, samples::Mood::Angry);
  EXPECT_EQ(p._numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p._damage.Value, 4.0f);
  EXPECT_EQ(p._damage.Element, "Ice");
  ASSERT_EQ(p._damages.size(), 2u);
  EXPECT_EQ(p._damages[1].Element, "Water");
  EXPECT_EQ(p._damages[1].Value, 1.0f) << "unset members keep their defaults";
  EXPECT_EQ(p._burn.Value, 6.0f);
  EXPECT_EQ(p._burn.Element, "Fire") << "a flat field sets its member alone";

  engine::GameObject& buddy = *scene->Find("Everything/Buddy");
  EXPECT_EQ(p._friend.Get(), buddy.GetComponent<Marker>()) << "a Marker is a Probe";
  EXPECT_EQ(p._target.Get(), scene->Find("Everything/Hidden"));
  ASSERT_EQ(p._points.size(), 2u);
  EXPECT_EQ(p._points[0].Get(), &buddy.GetTransform());
  EXPECT_EQ(buddy.GetComponent<Marker>()->_tint, (engine::Color{0, 1, 0, 1}));
}

TEST_F(LoadingTest, AssetsAreSharedAndMayReferToEachOther) {
  engine::Scene* scene = scenes->LoadScene("every_kind");
  ASSERT_NE(scene, nullptr);
  const samples::Settings* settings = scene->Find("Everything")->GetComponent<Probe>()->_settings;
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->Lives, 5);
  ASSERT_NE(settings->Next, nullptr);
  EXPECT_EQ(settings->Next->Lives, 9);
  // The two assets form a circle. The pointer back must lead to the first object itself, not to a
  // second copy of it, or loading would not end.
  EXPECT_EQ(settings->Next->Next, settings);
  engine::assets::LoadReport report;
  // Loading the same path again gives the same object, so assets can be compared by address.
  EXPECT_EQ(assets.Load<samples::Settings>("config/settings.json", report), settings);
  EXPECT_EQ(settings->AssetName(), "settings");
}

// Values pass through three levels: the base template, the variant that changes it and the scene
// that places the variant. The outer level wins where it sets something, and the rest comes
// through from below, as _count and _label of the same probe show.
TEST_F(LoadingTest, TemplateCopiesTakeOverridesAtEveryLevel) {
  engine::Scene* scene = scenes->LoadScene("every_kind");
  ASSERT_NE(scene, nullptr);
  engine::GameObject& crate = *scene->Find("Crate (1)");
  engine::GameObject& lid = *scene->Find("Crate (1)/Lid");
  EXPECT_EQ(crate.GetComponent<Probe>()->_count, 99) << "overridden by the variant";
  EXPECT_EQ(crate.GetComponent<Probe>()->_label, "crate") << "kept from the base";
  EXPECT_EQ(crate.GetTransform().Position(), engine::Vector3(5, 0, 0)) << "placed by the scene";
  EXPECT_EQ(lid.GetComponent<Probe>()->_label, "heavy lid");
  EXPECT_EQ(lid.GetComponent<Probe>()->_friend.Get(), crate.GetComponent<Probe>())
      << "references inside a copy stay inside it";
  EXPECT_EQ(lid.GetComponent<Probe>()->_target.Get(), scene->Find("Everything"))
      << "the placing scene's override refers to the scene's own objects";
  // Resolved among the objects of this copy, although the reference was written in a template.
  EXPECT_EQ(crate.GetComponent<Probe>()->_target.Get(), &lid);
}

TEST_F(LoadingTest, LoadedSceneWakesBeforeSceneLoadedAndStartsBeforeItsFirstFrame) {
  // The listener has to be in place before LoadScene, which raises the event during the call.
  auto heard = scenes->SceneLoaded.Subscribe(
      [](engine::Scene* s) { g_journal.push_back("SceneLoaded " + s->Name()); });
  ASSERT_NE(scenes->LoadScene("every_kind"), nullptr);
  const auto loaded = std::find(g_journal.begin(), g_journal.end(), "SceneLoaded every_kind");
  ASSERT_NE(loaded, g_journal.end());
  // The suffix is added only if _friend was already set in Awake, so references are resolved
  // before anything wakes.
  EXPECT_EQ(g_journal.front(), "Everything.Awake (friend wired)") << "fields are in place";
  // Counting stops at the SceneLoaded entry, so the four probes must have been enabled before it.
  EXPECT_EQ(std::count_if(g_journal.begin(), loaded,
                          [](const std::string& e) { return e.ends_with(".OnEnable"); }),
            4)
      << "Everything, Buddy and the crate's two objects; the hidden one sleeps";
  // Loading alone starts nothing; the Start calls come with the first step below.
  EXPECT_EQ(std::find_if(g_journal.begin(), g_journal.end(),
                         [](const std::string& e) { return e.ends_with(".Start"); }),
            g_journal.end());
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(std::count_if(g_journal.begin(), g_journal.end(),
                          [](const std::string& e) { return e.ends_with(".Start"); }),
            4);
}

TEST_F(LoadingTest, InstantiateWakesTheCopyInsideTheCallWhereItIsPlaced) {
  engine::assets::LoadReport report;
  const auto* crate = assets.Load<engine::assets::Template>("templates/crate.json", report);
  ASSERT_NE(crate, nullptr) << report.ToString();
  engine::GameObject& holder = world.MainScene().CreateObject("Holder");
  holder.GetTransform().SetPosition({0, 10, 0});
  engine::GameObject* copy = engine::assets::Instantiate(*crate, &holder.GetTransform(), {1, 2, 3},
                                                         engine::Euler({0, 180, 0}));
  ASSERT_NE(copy, nullptr);
  // Each object is woken and enabled before its child's turn comes. Only the lid refers to a
  // friend, the crate's probe.
  EXPECT_EQ(g_journal,
            (Journal{"Crate.Awake", "Crate.OnEnable", "Lid.Awake (friend wired)", "Lid.OnEnable"}));
  EXPECT_EQ(copy->GetTransform().Parent(), &holder.GetTransform());
  // The position given is in world space: the holder's height of 10 is not added, which would give
  // (1, 12, 3).
  EXPECT_LT(glm::distance(copy->GetTransform().Position(), engine::Vector3(1, 2, 3)), 1e-5f);
  EXPECT_NEAR(copy->GetTransform().Forward().z, -1.0f, 1e-5f);
  engine::GameObject* second = engine::assets::Instantiate(*crate);
  ASSERT_NE(second, nullptr);
  // Each copy's crate points at its own lid, so two copies never share a target.
  EXPECT_NE(second->GetComponent<Probe>()->_target.Get(),
            copy->GetComponent<Probe>()->_target.Get());
}

TEST_F(LoadingTest, TemplateThatContainsItselfIsRefused) {
  engine::assets::LoadReport report;
  // Without the check, building this template would nest copies of it without end, so the load
  // itself has to fail.
  EXPECT_EQ(assets.Load("templates/loop.json", report), nullptr);
  EXPECT_NE(report.ToString().find("the template \"templates/loop.json\" contains itself"),
            std::string::npos)
      << report.ToString();
}

}  // namespace

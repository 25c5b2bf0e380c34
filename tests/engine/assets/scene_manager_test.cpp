/*
 * Drives scene loading and unloading through the fixture's world and scene manager. The
 * asynchronous calls return an operation at once and the work is done while frames are stepped, so
 * those tests issue their calls, run a few frames, then read the operations and count scenes by
 * name. Handlers subscribed to SceneLoaded record what was announced and when. In the unload tests
 * the order of the calls made before the first frame decides which instance must survive.
 */
#include "engine/assets/scene_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tests/engine/assets/content_fixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SceneManagerTest : public testing_support::ContentFixture {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      world.Step(kFrame);
  }
  // Counts matches because a leftover instance would share its name with the new one, and a lookup
  // by name returns a single scene.
  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& s : world.Scenes())
      n += s->Name() == name ? 1 : 0;
    return n;
  }
};

TEST_F(SceneManagerTest, BackgroundLoadCompletesOnALaterFrameWithProgress) {
  std::vector<std::string> loaded;
  auto heard =
      scenes->SceneLoaded.Subscribe([&](engine::Scene* s) { loaded.push_back(s->Name()); });
  auto operation = scenes->LoadSceneAsync("small");
  EXPECT_FALSE(operation->IsDone());
  EXPECT_EQ(world.Scenes().size(), 1u);
  Frames(1);
  // One frame moves the load forward without finishing it; the scene arrives in the second.
  EXPECT_FALSE(operation->IsDone());
  EXPECT_GT(operation->Progress(), 0.0f);
  Frames(1);
  ASSERT_TRUE(operation->Succeeded());
  EXPECT_EQ(operation->Progress(), 1.0f);
  ASSERT_NE(operation->GetScene(), nullptr);
  EXPECT_NE(operation->GetScene()->Find("Lone"), nullptr);
  EXPECT_EQ(loaded, std::vector<std::string>{"small"});
}

TEST_F(SceneManagerTest, UnloadByNameTakesTheInstanceLoadedAtTheCall) {
  ASSERT_NE(scenes->LoadScene("small"), nullptr);
  // A handle taken before the unload, so that it can be asked afterwards whether the instance
  // still exists.
  engine::Ref<engine::Scene> old(*scenes->GetSceneByName("small"));
  int loads = 0;
  // Subscribed after the first load, so the one load counted at the end is the reload.
  auto heard = scenes->SceneLoaded.Subscribe([&](engine::Scene*) { ++loads; });
  // A failed level: unload it and load the same scene again at once.
  auto unload = scenes->UnloadSceneAsync("small");
  auto reload = scenes->LoadSceneAsync("small");
  Frames(4);
  EXPECT_TRUE(unload->IsDone());
  EXPECT_TRUE(reload->Succeeded());
  EXPECT_FALSE(old) << "the old instance went";
  EXPECT_EQ(Count("small"), 1);
  EXPECT_EQ(scenes->GetSceneByName("small"), reload->GetScene());
  EXPECT_EQ(loads, 1);
}

TEST_F(SceneManagerTest, UnloadWhileTheSameSceneIsStillLoadingLeavesOneInstance) {
  std::vector<engine::Scene*> loaded;
  auto heard = scenes->SceneLoaded.Subscribe([&](engine::Scene* s) { loaded.push_back(s); });
  engine::ScopedLogCapture log;
  // A level asked for twice before the first load is done, once with no instance loaded and
  // once while an instance is loaded and on its way out.
  for (bool withLoaded : {false, true}) {
    SCOPED_TRACE(withLoaded);
    if (withLoaded) {
      ASSERT_NE(scenes->LoadScene("small"), nullptr);
      (void)scenes->UnloadSceneAsync("small");
    }
    // Drops the previous round's entries, so that the two expected below belong to this round's
    // two asynchronous loads.
    loaded.clear();
    auto first = scenes->LoadSceneAsync("small");
    // Its target is the first load's scene, which does not exist yet. That scene still gets loaded
    // and announced, and then goes, while the second load's scene stays.
    auto unload = scenes->UnloadSceneAsync("small");
    auto second = scenes->LoadSceneAsync("small");
    Frames(8);
    ASSERT_TRUE(first->Succeeded());
    ASSERT_TRUE(second->Succeeded());
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(first->GetScene(), nullptr) << "the first load's scene went";
    EXPECT_EQ(Count("small"), 1);
    EXPECT_EQ(scenes->GetSceneByName("small"), second->GetScene());
    EXPECT_EQ(loaded.size(), 2u);
    (void)scenes->UnloadSceneAsync("small");
    Frames(1);
    EXPECT_EQ(Count("small"), 0);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(SceneManagerTest, SingleModeUnloadsTheOthersButKeepsWhatWasMarked) {
  ASSERT_NE(scenes->LoadScene("small"), nullptr);
  // The scene just loaded is the last in the list, so the keeper starts in the scene that is about
  // to be unloaded and has to be moved to the main scene to survive.
  engine::GameObject& keeper = world.Scenes().back()->CreateObject("Keeper");
  scenes->DontDestroyOnLoad(keeper);
  engine::Ref<engine::GameObject> kept(keeper);
  ASSERT_NE(scenes->LoadScene("every_kind", engine::assets::LoadSceneMode::Single), nullptr);
  EXPECT_EQ(Count("small"), 0);
  EXPECT_EQ(Count("every_kind"), 1);
  EXPECT_TRUE(kept);
  EXPECT_EQ(&kept->GetScene(), &world.MainScene());
}

TEST_F(SceneManagerTest, MainSceneRaisesSceneLoadedAfterItsObjectsWoke) {
  // The journal's size is read inside the handler, because a look after the load could not tell
  // which came first.
  std::size_t wokenAtSignal = 0;
  auto heard = scenes->SceneLoaded.Subscribe([&](engine::Scene* s) {
    EXPECT_EQ(s, &world.MainScene());
    wokenAtSignal = samples::g_journal.size();
  });
  ASSERT_TRUE(scenes->LoadMainScene("small"));
  EXPECT_EQ(wokenAtSignal, 2u) << "Lone.Awake and Lone.OnEnable came first";
}

}  // namespace

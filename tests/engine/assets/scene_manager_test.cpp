#include "engine/assets/scene_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/engine/assets/content_fixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SceneManagerTest : public testing_support::ContentFixture {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      world.Step(kFrame);
  }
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
  engine::Ref<engine::Scene> old(*scenes->GetSceneByName("small"));
  int loads = 0;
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

TEST_F(SceneManagerTest, SingleModeUnloadsTheOthersButKeepsWhatWasMarked) {
  ASSERT_NE(scenes->LoadScene("small"), nullptr);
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
  std::size_t wokenAtSignal = 0;
  auto heard = scenes->SceneLoaded.Subscribe([&](engine::Scene* s) {
    EXPECT_EQ(s, &world.MainScene());
    wokenAtSignal = samples::g_journal.size();
  });
  ASSERT_TRUE(scenes->LoadMainScene("small"));
  EXPECT_EQ(wokenAtSignal, 2u) << "Lone.Awake and Lone.OnEnable came first";
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/scene_manager.h"
#include "engine/assets/type_registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/callback_list.h"
#include "engine/ui/content_types.h"
#include "engine/ui/on_enable_calls.h"

namespace {

// Counts the calls of the one method it offers.
class Lamp : public engine::Component, public engine::ui::CallbackReceiver {
 public:
  static void Describe(engine::assets::TypeDescription<Lamp>&) {}
  std::span<const std::string_view> CallbackMethods() const override {
    static constexpr std::string_view kMethods[] = {"SwitchOn"};
    return kMethods;
  }
  void OnCallback(std::string_view) override { ++calls; }
  int calls = 0;
};

class CallbacksTest : public ::testing::Test {
 protected:
  CallbacksTest() {
    engine::ui::RegisterContentTypes();
    engine::assets::TypeRegistry::Global().AddComponent<Lamp>("Lamp");
  }
  static std::filesystem::path FreshFolder() {
    const auto folder = std::filesystem::path(::testing::TempDir()) /
                        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "scenes");
    return folder;
  }
  // A scene whose "Panel" wires `component` (with its calls) to the method of the lamp.
  engine::Scene* Load(const std::string& component, const std::string& method) {
    const std::string name = "room" + std::to_string(++loads);
    std::ofstream(root / ("scenes/" + name + ".json")) << R"({"objects": [
      {"id": 1, "name": "Lamp", "components": [{"type": "Lamp"}]},
      {"id": 2, "name": "Panel", "active": false, "components": [)" +
                                                              component + R"({"calls": [
        {"target": 1, "method": ")" + method + R"("}]}}}]}]})";
    return scenes.LoadScene(name);
  }

  int loads = 0;
  std::filesystem::path root = FreshFolder();
  engine::assets::AssetDatabase assets{root, "data/"};
  engine::World world;
  engine::assets::SceneManager& scenes =
      world.AddSystem(std::make_unique<engine::assets::SceneManager>(world, assets));
};

TEST_F(CallbacksTest, AWiredMethodThatNoComponentOfTheTargetOffersIsALoaderError) {
  const struct {
    const char* component;
  } cases[] = {{R"({"type": "Button", "fields": {"onClick": )"},
               {R"({"type": "OnEnableCalls", "fields": {"onEnable": )"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.component);
    engine::ScopedLogCapture log;
    EXPECT_EQ(Load(c.component, "SwitchOff"), nullptr);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    const std::string& text = log.Entries().back().message;
    for (const char* part : {"data/scenes/room", "/Panel", "no component of \"Lamp\"",
                             "offers the method \"SwitchOff\""}) {
      EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    }
  }
  engine::ScopedLogCapture log;
  EXPECT_EQ(Load(R"({"type": "Button", "fields": {"onClick": )", "SwitchOm"), nullptr);
  ASSERT_FALSE(log.Entries().empty());
  EXPECT_NE(log.Entries().back().message.find("did you mean \"SwitchOn\"?"), std::string::npos);
}

TEST_F(CallbacksTest, OnEnableCallsRunEachTimeTheirObjectIsEnabled) {
  engine::Scene* scene = Load(R"({"type": "OnEnableCalls", "fields": {"onEnable": )", "SwitchOn");
  ASSERT_NE(scene, nullptr);
  engine::GameObject* lamp = nullptr;
  engine::GameObject* panel = nullptr;
  for (engine::GameObject* object : scene->RootObjects())
    (object->Name() == "Lamp" ? lamp : panel) = object;
  ASSERT_TRUE(lamp != nullptr && panel != nullptr);
  const Lamp& counter = *lamp->GetComponent<Lamp>();
  EXPECT_EQ(counter.calls, 0) << "the panel is loaded hidden";
  panel->SetActive(true);
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(counter.calls, 2);
  panel->GetComponent<engine::ui::OnEnableCalls>()->SetEnabled(false);
  panel->GetComponent<engine::ui::OnEnableCalls>()->SetEnabled(true);
  EXPECT_EQ(counter.calls, 3);
}

}  // namespace

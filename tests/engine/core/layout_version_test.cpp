#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_batch.h"
#include "engine/core/world.h"

namespace {

struct Part : engine::Component {};

// Whoever keeps what it worked out from the hierarchy relies on every change that can move,
// hide or reorder an object being counted; a missed one leaves it with a stale answer.
TEST(LayoutVersion, CountsEveryChangeThatCanMoveHideOrReorderAnObject) {
  engine::World world;
  engine::Scene& scene = world.MainScene();
  engine::GameObject& root = scene.CreateObject("Root");
  engine::GameObject& shelf = scene.CreateObject("Shelf");
  engine::GameObject* item = nullptr;
  Part* part = nullptr;
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"an object made under a parent",
       [&] { item = &scene.CreateObject("Item", &root.GetTransform()); }},
      {"a component added", [&] { part = &item->AddComponent<Part>(); }},
      {"a component disabled", [&] { part->SetEnabled(false); }},
      {"an object deactivated", [&] { item->SetActive(false); }},
      {"an object activated", [&] { item->SetActive(true); }},
      {"an object reparented", [&] { item->GetTransform().SetParent(&shelf.GetTransform()); }},
      {"a scale changed",
       [&] {
         item->GetTransform().SetLocalScale({2, 2, 1});
       }},
      {"a component destroyed",
       [&] {
         engine::Destroy(*part);
         world.Step(0.01f);
       }},
      {"an object destroyed",
       [&] {
         engine::Destroy(*item);
         world.Step(0.01f);
       }},
      {"a root destroyed",
       [&] {
         engine::Destroy(shelf);
         world.Step(0.01f);
       }},
      {"a batch released",
       [&] {
         engine::ObjectBatch batch(scene);
         batch.CreateObject("Built");
         const std::uint64_t made = world.LayoutVersion();
         batch.Release();
         EXPECT_NE(world.LayoutVersion(), made) << "its objects come alive";
       }},
      {"a batch discarded",
       [&] {
         engine::ObjectBatch batch(scene);
         batch.CreateObject("Dropped");
         const std::uint64_t made = world.LayoutVersion();
         batch.Discard();
         EXPECT_NE(world.LayoutVersion(), made) << "its objects are gone";
       }},
      {"a scene destroyed",
       [&] {
         engine::Scene& level = world.CreateScene("Level");
         level.CreateObject("Thing");
         const std::uint64_t made = world.LayoutVersion();
         world.DestroyScene(level);
         EXPECT_NE(world.LayoutVersion(), made);
       }},
  };
  for (const auto& [what, change] : changes) {
    const std::uint64_t before = world.LayoutVersion();
    change();
    EXPECT_NE(world.LayoutVersion(), before) << what;
  }

  // Moving and turning are not counted: the interface lays out by scale alone, and the world's
  // moving objects do both every frame.
  const std::uint64_t before = world.LayoutVersion();
  root.GetTransform().SetLocalPosition({1, 2, 3});
  root.GetTransform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_EQ(world.LayoutVersion(), before);
}

}  // namespace

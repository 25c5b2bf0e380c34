/*
 * Builds a throwaway content folder, a profile kept in memory and a running world, so that a case
 * can spawn a player from JSON and watch what it does. The constructor registers types, starts the
 * update passes and writes the skin files; `Spawn` then writes a player template, loads it and
 * runs one frame, and the accessors look objects up in the main scene or through `player`. The
 * fake hands record the calls made on them, and cases read those records back. `Spawn` has to come
 * before the accessors, which dereference what they find.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/tween/tweens.h"
#include "game/core/update/startup.h"
#include "game/core/update/update_system.h"
#include "game/hands/control/hand_controller.h"
#include "game/level/flow/control_point.h"
#include "game/level/player/content_types.h"
#include "game/level/player/player_controller.h"
#include "game/progression/player_profile.h"
#include "game/progression/skins/content_types.h"
#include "game/progression/skins/skin_config.h"
#include "game/progression/skins/skins_manager.h"
#include "tests/game/progression/fresh_profile.h"

namespace testing_support {

// A hand slot that remembers what the player asked of it.
class FakeHandController final : public Hands::HandController {
 public:
  static void Describe(engine::assets::TypeDescription<FakeHandController>& d) {
    // Inheriting the base description is what lets a template set base fields: `Spawn` writes
    // "_skinList" on these hands, and only "id" is declared here.
    d.Inherit<Hands::HandController>().Field("id", &FakeHandController::id);
  }
  // An empty id reads as a hand without one, so a template that leaves "id" out gives nullopt and
  // not an empty string.
  std::optional<std::string> HandId() const override {
    return id.empty() ? std::nullopt : std::optional<std::string>(id);
  }
  using HandController::SetHandSkin;
  // Null is recorded as "none", which keeps a skin that was taken away apart from one never set,
  // where `skin` is still empty.
  void SetHandSkin(const Skins::HandSkinConfig* config) override {
    skin = config != nullptr ? config->Id() : "none";
  }
  void ToggleControl(bool state) override { control = state; }
  void ResetAim() override { ++resets; }

  std::string id;
  std::string skin;
  bool control = false;
  int resets = 0;
};

// A new player in a world after start-up, with the player built from content written for the
// case: right hands "Hand0", "Hand1"... (the first two with skin lists of a plain and a gold
// skin, plain by default), one left hand, a skins manager, and frames of one 1/50 s physics
// step each.
class PlayerFixture : public ::testing::Test {
 protected:
  // Used both as the length of a frame and as the world's physics step; the two have to stay equal
  // for a frame to hold exactly one step.
  static constexpr float kFrame = 0.02f;

  PlayerFixture() {
    Player::RegisterContentTypes();
    Skins::RegisterContentTypes();
    engine::assets::TypeRegistry::Global().AddComponent<FakeHandController>("FakeHandController");
    UpdateSys::UpdateSystem::SetTimeScale(1.0f);
    UpdateSys::StartUpdatePasses();
    // A fixed seed makes draws from the engine's generator repeat from run to run.
    engine::Random::InitState(11);
    std::filesystem::create_directories(folder / "templates");
    std::filesystem::create_directories(folder / "config");
    // The 2 here, the two lists named in skins.json and the `i < 2` in `Spawn` belong together: a
    // hand given a list in one place needs it in the others.
    for (int i = 0; i < 2; ++i) {
      const std::string hand = "Hand" + std::to_string(i);
      // File names are lower case but ids are not: config/Hand0_plain.json holds the id
      // "Hand0_Plain", and the id is what `FakeHandController::skin` records.
      Write("config/" + hand + "_plain.json",
            R"({"type": "HandSkinConfig", "fields": {"_id": ")" + hand + R"(_Plain"}})");
      Write("config/" + hand + "_gold.json",
            R"({"type": "HandSkinConfig", "fields": {"_id": ")" + hand + R"(_Gold"}})");
      Write("config/" + hand + "_skins.json",
            R"({"type": "SkinConfigList", "fields": {"_entityId": ")" + hand +
                R"(", "_defaultSkinConfig": "config/)" + hand + R"(_plain.json", "_skinConfigs": [
                "config/)" +
                hand + R"(_plain.json", "config/)" + hand + R"(_gold.json"]}})");
    }
    Write("templates/skins.json", R"({"root": {"name": "Skins", "components": [
        {"type": "SkinsManager", "fields": {"_skinConfigLists": [
          "config/Hand0_skins.json", "config/Hand1_skins.json"]}}]}})");
  }
  ~PlayerFixture() override {
    // The overload with an error code reports a failed removal there instead of throwing, which
    // would end the process from inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // The player, with `rightHands` right hands, after its first frame; the profile's selected
  // right hand is `selected` when given. The skins manager is made first unless `withSkins` is
  // false.
  Player::PlayerController& Spawn(int rightHands = 4, std::optional<std::string> selected = "Hand0",
                                  float rotationSmoothing = 0.1f, bool withSkins = true) {
    // Stored before the template is instantiated, so the player finds the selection from its first
    // moment. With nullopt the profile keeps what it had.
    if (selected) Profile::PlayerProfile::SetSelectedRightHandId(*selected);
    std::string hands;
    std::string handIds;
    for (int i = 0; i < rightHands; ++i) {
      const std::string hand = "Hand" + std::to_string(i);
      // Right hands take ids from 10 up, so `rightHands` has to stay at 20 or below: a 21st would
      // get 30, the left hand's id. The comma after each hand is valid JSON because the left hand
      // follows in the same array.
      hands += R"({"id": )" + std::to_string(10 + i) + R"(, "name": ")" + hand +
               R"(", "components": [{"type": "FakeHandController", "fields": {"id": ")" + hand +
               (i < 2 ? R"(", "_skinList": "config/)" + hand + "_skins.json" : "") + R"("}}]},)";
      handIds += (i > 0 ? ", " : "") + std::to_string(10 + i);
    }
    // A file of its own for each player: the content folder keeps what it has loaded.
    const std::string file = "templates/player" + std::to_string(spawned++) + ".json";
    // The numbers in the controller's fields are the ids of objects in this template: 2 is Eyes, 3
    // is Hands, 1 is the root itself. With two right hands `handIds` is "10, 11". `std::to_string`
    // writes six decimals, so a smoothing below about 0.000001 arrives as 0.
    Write(file, R"({"root": {"id": 1, "name": "Player", "components": [
        {"type": "SplineFollower", "fields": {"rotationSmoothing": )" +
                    std::to_string(rotationSmoothing) + R"(}},
        {"type": "PlayerController", "fields": {"_eyes": 2, "_splineController": 1,
          "_movementSpeed": 10, "_handsParent": 3, "_finalHandsMove": [0, -2, -1],
          "_rightHands": [)" +
                    handIds + R"(], "_leftHands": [30]}}],
      "children": [
        {"id": 2, "name": "Eyes"},
        {"id": 3, "name": "Hands", "children": [)" +
                    hands + R"(
          {"id": 30, "name": "Left", "components": [{"type": "FakeHandController",
            "fields": {"id": "LeftHand"}}]}]}]}})");
    // The instance check keeps a second `Spawn` in the same case from making another manager.
    if (withSkins && Skins::SkinsManager::Instance() == nullptr)
      Instantiate("templates/skins.json");
    player = Instantiate(file)->GetComponent<Player::PlayerController>();
    Frames(1);
    return *player;
  }

  // Takes the object's name, not the hand's id: the left hand is "Left" here, although its id is
  // "LeftHand".
  FakeHandController& Hand(const std::string& name) {
    return *world.MainScene().Find("Player/Hands/" + name)->GetComponent<FakeHandController>();
  }
  std::vector<std::string> ActiveRightHands() {
    std::vector<std::string> active;
    for (engine::Transform* child :
         world.MainScene().Find("Player/Hands")->GetTransform().Children()) {
      auto* hand = child->GetGameObject().GetComponent<FakeHandController>();
      // The left hand shares the parent, so it is left out by id. A right hand counts only when
      // its object is active and control was last switched on; one without the other is not
      // enough.
      if (hand->id != "LeftHand" && child->GetGameObject().ActiveSelf() && hand->control)
        active.push_back(hand->id);
    }
    return active;
  }
  engine::spline::SplineFollower& Follower() {
    return *player->GetGameObject().GetComponent<engine::spline::SplineFollower>();
  }
  engine::Transform& Eyes() { return world.MainScene().Find("Player/Eyes")->GetTransform(); }

  // A path through the points; the points named in `stops` carry a stop.
  engine::spline::Spline& Path(std::initializer_list<engine::Vector3> points,
                               std::initializer_list<int> stops) {
    engine::GameObject& path = world.MainScene().CreateObject("Path");
    int index = 0;
    for (const engine::Vector3& p : points) {
      std::string name = "P";
      name += std::to_string(index);
      engine::GameObject& point = world.MainScene().CreateObject(name, &path.GetTransform());
      point.GetTransform().SetPosition(p);
      // A stop matches by zero-based position: points {a, b, c} with stops {1} put a control point
      // on b alone. An index past the last point matches nothing.
      for (int stop : stops)
        if (stop == index) point.AddComponent<Levels::ControlPoint>();
      ++index;
    }
    // Added last, when the points are already children and in place.
    return path.AddComponent<engine::spline::Spline>();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      world.Step(kFrame);
  }

 private:
  engine::GameObject* Instantiate(const std::string& path) {
    engine::assets::LoadReport report;
    const auto* source = assets.Load<engine::assets::Template>(path, report);
    // `ASSERT_` macros need a void function, so a load error marks the case failed without ending
    // it here.
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    return engine::assets::Instantiate(*source);
  }
  void Write(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load can ask for it.
    std::ofstream(folder / path) << text;
  }

 protected:
  // Declared first and so destroyed last: the world's objects are gone before the profile lets go
  // of its disk.
  FreshProfile profile;
  // Content written for the case, in a folder of its own (cases run in parallel processes).
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("spellpath_player_" + std::to_string(::getpid()));
  engine::assets::AssetDatabase assets{folder, "player/"};
  engine::World world{engine::WorldSettings{kFrame, 1.0f / 3.0f}};
  Player::PlayerController* player = nullptr;
  int spawned = 0;
};

}  // namespace testing_support

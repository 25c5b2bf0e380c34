#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "apps/tools/validate_command.h"
#include "engine/assets/type_registry.h"
#include "game/hands/config/beam_hand_config.h"
#include "game/hands/control/aim.h"
#include "game/hands/control/hand.h"

namespace {

namespace fs = std::filesystem;

// A copy of the game's content that a test may break, in a folder of its own (other test runs
// on the machine may copy theirs at the same time).
class ValidateTool : public ::testing::Test {
 protected:
  // The copy lies under a folder named "assets", and the expected messages name files from that
  // folder on.
  void SetUp() override {
    root = fs::path(::testing::TempDir()) /
           (std::string("content_") + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, and fs::copy reports an error for a file that already exists,
    // so an old folder must go first.
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(CONTENT_DIR, root / "assets", fs::copy_options::recursive);
  }
  void TearDown() override {
    // The overload with an error code does not throw for a failed removal, so cleaning up cannot
    // fail a test that passed.
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  // Changes the first match only. When the text is not found, the ASSERT fails the test but
  // returns from Replace alone; the test body goes on with the file unchanged.
  void Replace(const std::string& path, const std::string& from, const std::string& to) {
    std::ifstream in(root / "assets" / path);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const auto at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << path;
    s.replace(at, from.size(), to);
    std::ofstream(root / "assets" / path) << s;
  }
  // Creates the file or replaces it whole. A stream makes no folders, so the parent folder must
  // exist already.
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root / "assets" / path) << text;
  }
  // Joins both streams, normal output first, so that a test need not know which one a message goes
  // to.
  int Run(std::string& out) {
    std::ostringstream o, e;
    const int code = spellpath_tool::RunValidateCommand({(root / "assets").string()}, o, e);
    out = o.str() + e.str();
    return code;
  }

  // The parent of the "assets" folder; the helpers add that name themselves, so paths given to
  // them start below it.
  fs::path root;
};

TEST_F(ValidateTool, TheShippedContentIsClean) {
  std::string out;
  EXPECT_EQ(Run(out), 0) << out;
  EXPECT_NE(out.find(" problems"), std::string::npos);
  // The comma belongs to the match: without a separator before the 0, a count such as "10
  // problems" would pass too.
  EXPECT_NE(out.find(", 0 problems"), std::string::npos) << out;
}

// One run must report all four faults: an unknown enum value, a reference to a missing object, a
// value of the wrong type and a misspelled field. Stopping at the first fault, or at the first
// file, would fail this.
TEST_F(ValidateTool, ReportsEveryProblemOfEveryFileAndFails) {
  Replace("scenes/Samples.json", "\"_weather\": \"Storm\"", "\"_weather\": \"Snow\"");
  Replace("scenes/Samples.json", "\"_target\": 2", "\"_target\": 99");
  // The message expected for this one ends its path in 3:57, a line and column, so moving text in
  // front of the value in settings.json changes the result.
  Replace("config/samples/settings.json", "\"Rounds\": 3", "\"Rounds\": \"three\"");
  Replace("templates/samples/lantern.json", "\"_anchor\": 2", "\"_anchr\": 2");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  for (const char* expected :
       {"assets/scenes/Samples.json:", "\"Snow\" is not one of Clear, Rain, Storm",
        "field \"_target\": no object with id 99",
        "assets/config/samples/settings.json:3:57: field \"Rounds\": expected a whole number",
        "assets/templates/samples/lantern.json:", "did you mean \"_anchor\"?"}) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << " missing in\n" << out;
  }
}

TEST_F(ValidateTool, AnEnemyPairThatIsBothFatalAndCancellingIsAProblem) {
  // The new pair goes in front of the existing entries, and its trailing comma needs at least one
  // entry after it. It is written Ice, Water but reported as (Water, Ice), so the message does not
  // follow the order in the file.
  Replace("templates/enemies/grunt.json", "\"_incompatibleCombinations\": [",
          "\"_incompatibleCombinations\": [{\"First\": \"config/elements/ice.json\", "
          "\"Second\": \"config/elements/water.json\"}, ");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  EXPECT_NE(out.find("assets/templates/enemies/grunt.json"), std::string::npos) << out;
  EXPECT_NE(out.find("the pair (Water, Ice) is both fatal and cancelling"), std::string::npos)
      << out;
  // The level scenes' copies of the template report it too, and nothing else is reported.
  std::istringstream lines(out);
  // Apart from the summary lines, each line must be about this pair, so a side effect of the edit
  // that raised another problem would fail the test.
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("validate: ")) continue;
    EXPECT_NE(line.find("the pair (Water, Ice)"), std::string::npos) << line;
  }
}

TEST_F(ValidateTool, BadCommandLinesAndFolders) {
  std::ostringstream o, e;
  EXPECT_EQ(spellpath_tool::RunValidateCommand({"a", "b"}, o, e), 2);
  EXPECT_EQ(spellpath_tool::RunValidateCommand({(root / "nothing").string()}, o, e), 2);
  EXPECT_NE(e.str().find("there is no folder " + (root / "nothing").string()), std::string::npos);
  fs::create_directories(root / "empty" / "scenes");
  std::ofstream(root / "empty" / "notes.txt") << "not content";
  EXPECT_EQ(spellpath_tool::RunValidateCommand({(root / "empty").string()}, o, e), 2);
  EXPECT_NE(e.str().find("holds no content files (*.json)"), std::string::npos) << e.str();
  EXPECT_EQ(spellpath_tool::RunValidateCommand({(root / "empty" / "notes.txt").string()}, o, e), 2);
  EXPECT_NE(e.str().find("is not a folder"), std::string::npos);
}

// Mistakes that loaded before and stalled or exhausted the game, each reported at its file and
// field.
TEST_F(ValidateTool, ReportsContentThatWouldStallTheGame) {
  Replace("config/levels/first.json", "\"_completionReward\": 50", "\"_completionReward\": -5");
  Replace("scenes/Main.json", "\"NumberOfObjects\": 30", "\"NumberOfObjects\": 2000000000");
  Replace("templates/enemies/grunt.json", "\"parent\": 7,", "\"parent\": 40,");
  Replace("templates/enemies/helmet.json", "\"radius\": 0.35", "\"radius\": 1e38");
  Replace("scenes/Level_First.json", "\"radius\": 0.5", "\"radius\": -0.5");
  Replace("scenes/Level_First.json", "\"_contentRoot\": 40", "\"_contentRoot\": 10");
  Replace("scenes/Level_Street.json", "\"name\": \"Environment\"",
          "\"name\": \"Environment\", \"name\": \"Ground\"");
  Replace("config/levels/location_1.json", "[", "[null, ");
  Replace("scenes/Level_Yard.json", "\"position\": [", "\"position\": [1e999, ");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  for (const char* expected :
       {"assets/config/levels/first.json:1:57: field \"_completionReward\": expected a value "
        "from 0 to 1000000, found -5",
        "assets/scenes/Main.json:31:84: /Pooling/PoolingPreWarmer: field "
        "\"_cookObjects[18].NumberOfObjects\": expected a value from 0 to 10000, found "
        "2000000000",
        "assets/templates/enemies/grunt.json:10:64: /Grunt/Puppet: field \"segments\": "
        "segment 8 names the parent 40, which is not a segment listed before it",
        "assets/templates/enemies/helmet.json:6:",
        "/NavMeshAgent: field \"radius\": expected a value from 0.0 to 100.0",
        "/CapsuleCollider: field \"radius\": expected a value from 0.0 to 10000.0, found -0.5",
        "assets/scenes/Level_First.json:1:1: /Path/Stop 0/ControlPoint: field \"_contentRoot\": "
        "stop 0's content root /Path holds stop 0: it must be an object of enemies",
        "assets/scenes/Level_Street.json:12:", "the key \"name\" appears twice in this object",
        "assets/config/levels/location_1.json:",
        "found null: a list of references holds no "
        "empty slots",
        "assets/scenes/Level_Yard.json:", "a number out of range: 1e999"}) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << " missing in\n" << out;
  }
}

// A beam hand as the hand issues will write one: it reads a beam configuration.
class TestBeamHand : public Hands::AimHand {
 public:
  // Ties the "_config" field of the JSON to the member, which lets the templates written below set
  // it.
  static void Describe(engine::assets::TypeDescription<TestBeamHand>& d) {
    d.Field("_config", &TestBeamHand::_config);
  }
  const Data::Hands::HandConfig* Config() const override { return _config; }
  // The pointer form of dynamic_cast gives null for another type instead of throwing. A
  // KnifeHandConfig is therefore refused, which is what the "/Hands/Knives" case below relies on.
  bool TakesConfig(const Data::Hands::HandConfig& config) const override {
    return dynamic_cast<const Data::Hands::BeamHandConfig*>(&config) != nullptr;
  }
  // The overrides from here on are the least that makes the class concrete; the tests here
  // validate hands and never aim one.
  bool WeaponReady() const override { return true; }
  void StartAiming(Hands::Aim&) override {}
  void EndAiming(Hands::Aim&) override {}
  void TakeAim(Hands::Aim&, float) override {}

 private:
  // Held as the base type, so that a configuration of another family can be stored here and then
  // refused by TakesConfig.
  const Data::Hands::HandConfig* _config = nullptr;
};

TEST_F(ValidateTool, ReportsWhatBreaksTheHandsSkinsAndFeatures) {
  Replace("config/hands/water_hand.json", "\"_id\": \"WaterHand\"", "\"_id\": \"LightHand\"");
  Replace("config/skins/card_hand_skins.json", "\"_entityId\": \"CardHand\"",
          "\"_entityId\": \"CardHands\"");
  Replace("config/skins/dove_hand_skins.json",
          "\"_defaultSkinConfig\": \"config/skins/dove_hand_default.json\"",
          "\"_defaultSkinConfig\": \"config/skins/card_hand_gold.json\"");
  Replace("config/skins/dove_hand_jade.json", "\"DoveHand_Jade\"", "\"DoveHand_Night\"");
  Replace("config/features/unlock_features.json", "\"LevelsToUnlock\": 7", "\"LevelsToUnlock\": 0");
  Replace("scenes/Main.json", "\"_defaultLeftHand\": \"config/hands/dove_hand.json\"",
          "\"_defaultLeftHand\": null");
  Replace("config/hands/fire_hand.json", "\"_powerIcon\": \"ui/icons/hands/fire_hand_power.json\",",
          "");
  Write("ui/icons/hands/ice_hand.png", "not a picture");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  for (const char* expected : {
           "assets/config/hands/fire_hand.json:1:1: field \"_powerIcon\": the hand needs its icon",
           "assets/ui/icons/hands/ice_hand.texture.json:1:1: field \"image\": the picture "
           "\"ui/icons/hands/ice_hand.png\" cannot be read",
           "assets/config/hands/water_hand.json:1:1: the hand id \"LightHand\" is taken by "
           "assets/config/hands/light_hand.json; hand ids must be unique",
           "assets/config/skins/card_hand_skins.json:1:1: no hand configuration has the id "
           "\"CardHands\" of this list",
           "assets/config/skins/dove_hand_skins.json:1:1: the default skin \"CardHand_Gold\" is "
           "not "
           "one of the list's skins",
           "skin ids must be unique",
           "field \"_features\": pair 8 takes at least one level to unlock",
           "/Progression/FeaturesManager",
           "a new player needs a default right and a default left hand",
       }) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << " missing in\n" << out;
  }
}

TEST_F(ValidateTool, ReportsHandsOfTheWrongFamilyAndSkinListsOfAnotherHand) {
  // The type must be known before Run loads the template that names it. It goes into the global
  // registry and is not taken out again here, so later tests in the same process see it too.
  engine::assets::TypeRegistry::Global().AddComponent<TestBeamHand>("TestBeamHand");
  // A second list for LightHand, well formed in itself, but one that the skins manager does not
  // hold.
  Write("config/skins/spare_light_skins.json", R"({ "type": "SkinConfigList", "fields": {
    "_entityId": "LightHand", "_defaultSkinConfig": "config/skins/light_hand_sun.json",
    "_skinConfigs": ["config/skins/light_hand_sun.json"] } })");
  // Four hands, one of them right: Light has its own list, Water has the list of LightHand, Spare
  // has the list the manager does not know, and Knives reads a configuration of the wrong family.
  // Each "_hand" number is the id of the child object that carries the hand.
  Write("templates/test_hands.json", R"({ "root": { "name": "Hands", "children": [
    { "id": 1, "name": "Light", "components": [ { "type": "AimHandController",
      "fields": { "_hand": 2, "_skinList": "config/skins/light_hand_skins.json" } } ],
      "children": [ { "id": 2, "name": "Hand", "components": [ { "type": "TestBeamHand",
        "fields": { "_config": "config/hands/light_hand.json" } } ] } ] },
    { "id": 3, "name": "Water", "components": [ { "type": "AimHandController",
      "fields": { "_hand": 4, "_skinList": "config/skins/light_hand_skins.json" } } ],
      "children": [ { "id": 4, "name": "Hand", "components": [ { "type": "TestBeamHand",
        "fields": { "_config": "config/hands/water_hand.json" } } ] } ] },
    { "id": 5, "name": "Spare", "components": [ { "type": "AimHandController",
      "fields": { "_hand": 6, "_skinList": "config/skins/spare_light_skins.json" } } ],
      "children": [ { "id": 6, "name": "Hand", "components": [ { "type": "TestBeamHand",
        "fields": { "_config": "config/hands/light_hand.json" } } ] } ] },
    { "id": 7, "name": "Knives", "components": [ { "type": "TestBeamHand",
        "fields": { "_config": "config/hands/knife_hand.json" } } ] } ] } })");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  for (const char* expected : {
           "/Hands/Water: field \"_skinList\": config/skins/light_hand_skins.json is the skin "
           "list of \"LightHand\", not of this controller's hand \"WaterHand\"",
           "/Hands/Spare: field \"_skinList\": config/skins/spare_light_skins.json is not one of "
           "the skins manager's lists",
           "/Hands/Knives/TestBeamHand",
           "the configuration config/hands/knife_hand.json (KnifeHandConfig) is not "
           "of the family this hand reads",
       }) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << " missing in\n" << out;
  }
  // The counterpart to the cases above: a correct controller must not be reported. The colon ends
  // the object's path, so the match is for the controller's object and not for something below it.
  EXPECT_EQ(out.find("/Hands/Light:"), std::string::npos) << "its own list, kept by the manager";
}

TEST_F(ValidateTool, ReportsLevelsThatCannotBePlayed) {
  fs::create_directories(root / "assets/config/levels");
  Write("config/levels/order.json", R"({ "type": "LocationOrderConfig", "fields": {
    "_locations": ["config/levels/location.json", "config/levels/empty.json", null] } })");
  Write("config/levels/no_locations.json",
        R"({ "type": "LocationOrderConfig", "fields": { "_locations": [] } })");
  Write("config/levels/empty.json", R"({ "type": "LocationConfig", "fields": { "_levels": [] } })");
  Write("config/levels/location.json", R"({ "type": "LocationConfig", "fields": { "_levels": [
    "config/levels/good.json", "config/levels/lost.json", "config/levels/bare.json",
    "config/levels/short.json", "config/levels/crowded.json", "config/levels/unnamed.json"] } })");
  auto level = [&](const std::string& name, const std::string& scene) {
    Write("config/levels/" + name + ".json",
          R"({ "type": "LevelData", "fields": { "_sceneName": ")" + scene + R"(" } })");
  };
  level("good", "Good");
  level("lost", "Nowhere");
  level("bare", "Bare");
  level("short", "Short");
  level("crowded", "Crowded");
  level("unnamed", "");
  // A path of stops at the given x, the finish set piece at the last; each stop's content holds
  // that many grunts.
  auto scene = [&](const std::string& name, std::vector<int> grunts) {
    std::string points, contents;
    for (std::size_t i = 0; i < grunts.size(); ++i) {
      const std::string id = std::to_string(10 + i);
      points += std::string(i > 0 ? ", " : "") + R"({ "name": "Stop )" + std::to_string(i) +
                R"(", "position": [0, 0, )" + std::to_string(10 * i) +
                R"(], "components": [{ "type": "ControlPoint", "fields": { "_contentRoot": )" + id +
                " } }]" +
                (i + 1 == grunts.size()
                     ? R"(, "children": [{ "template": "templates/finish/finish_set_piece.json" }])"
                     : "") +
                " }";
      contents += R"(, { "id": )" + id + R"(, "name": "Content )" + std::to_string(i) +
                  R"(", "children": [)";
      for (int g = 0; g < grunts[i]; ++g)
        contents += std::string(g > 0 ? ", " : "") +
                    R"({ "template": "templates/enemies/grunt.json", "position": [0, 0, )" +
                    std::to_string(10 * i + 5) + "] }";
      contents += "] }";
    }
    Write("scenes/" + name + ".json",
          R"({ "objects": [ { "name": "Level", "components": [{ "type": "LevelManager",
             "fields": { "_spline": 1 } }] }, { "id": 1, "name": "Path",
             "components": [{ "type": "Spline" }], "children": [)" +
              points + "] }" + contents + "] }");
  };
  scene("Good", {2, 1, 0});
  scene("Short", {0});
  scene("Crowded", {1, 0, 1});
  Write("scenes/Bare.json", R"({ "objects": [ { "name": "Ground" } ] })");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  for (const char* expected : {
           "assets/config/levels/no_locations.json:1:1: field \"_locations\": the location order "
           "has no locations: no level can be loaded",
           "assets/config/levels/order.json:2:79: field \"_locations[2]\": expected path of a "
           "Data::Levels::LocationConfig asset, found null: a list of references holds no empty "
           "slots",
           "assets/config/levels/empty.json:1:1: field \"_levels\": the location has no levels",
           "assets/config/levels/lost.json:1:1: field \"_sceneName\": there is no scene "
           "\"Nowhere\" (assets/scenes/Nowhere.json)",
           "assets/config/levels/unnamed.json:1:1: field \"_sceneName\": the level names no scene",
           "assets/scenes/Bare.json:1:1: the scene has no LevelManager, but "
           "assets/config/levels/bare.json loads it as a level",
           "assets/scenes/Short.json:1:1: /Level/LevelManager: field \"_spline\": the path has 1 "
           "stops; a level needs a start and a finish",
           "assets/scenes/Crowded.json:1:1: /Path/Stop 1/ControlPoint: field \"_contentRoot\": "
           "stop 1 holds no enemy: every stop but the finish needs one",
           "assets/scenes/Crowded.json:1:1: /Path/Stop 2/ControlPoint: field \"_contentRoot\": the "
           "finish holds 1 enemy; the level ends there, so it must hold none",
       }) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << " missing in\n" << out;
  }
  // The good level breaks none of these rules (its ground is another matter here).
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Good.json") != std::string::npos) {
      EXPECT_NE(line.find("navigation surface"), std::string::npos) << line;
    }
  }
}

TEST_F(ValidateTool, EveryLevelHasOneFinishSetPieceAtItsLastStopThatWalks) {
  const std::string piece =
      R"({"template": "templates/finish/finish_set_piece.json", "name": "Finish set piece"})";
  Replace("scenes/Level_Alley.json", ",\n        \"children\": [" + piece + "]", "");
  Replace("scenes/Level_Yard.json", piece, piece + ", " + piece);
  Replace("scenes/Level_First.json", ",\n        \"children\": [" + piece + "]", "");
  Replace("scenes/Level_First.json", "{\"id\": 40, \"name\": \"Content\"",
          "{\"template\": \"templates/finish/finish_set_piece.json\"}, {\"id\": 40, \"name\": "
          "\"Content\"");
  Replace("templates/finish/finish_set_piece.json", "\"_moveSpeed\": 1.0", "\"_moveSpeed\": 0");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  for (const char* expected : {
           "assets/scenes/Level_Alley.json:1:1: /Level/LevelManager: the level has 0 "
           "FinishAnimation set pieces; it needs one, at its last stop",
           "assets/scenes/Level_Yard.json:1:1: /Level/LevelManager: the level has 2",
           "assets/scenes/Level_First.json:1:1: /Path/Stop 0/FinishSetPiece/FinishAnimation: the "
           "finish set piece is not under the last stop \"Finish\"",
           "assets/templates/finish/finish_set_piece.json:1:1: /FinishSetPiece/FinishAnimation: "
           "field \"_moveSpeed\": the character walks to its mark at this speed",
       }) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << " missing in\n" << out;
  }
}

TEST_F(ValidateTool, AFlyingCoinEffectWithoutABatchIsAWarningThatLetsTheContentPass) {
  Write("templates/coins/stuck_coins.json", R"({ "root": { "name": "Coins", "components": [
    { "type": "FlightCoinFX", "fields": { "_coinSpawnBatch": 0 } }] } })");
  std::string out;
  EXPECT_EQ(Run(out), 0) << out;
  EXPECT_NE(out.find("warning: assets/templates/coins/stuck_coins.json:1:1: /Coins/FlightCoinFX: "
                     "field \"_coinSpawnBatch\": a batch of 0 coins sends none: the effect's run "
                     "never completes"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(", 0 problems, 1 warning\n"), std::string::npos) << out;
}

TEST_F(ValidateTool, ReportsThrowingHandsThatCannotThrow) {
  // The rule is "above 0", so zero is the value right at its edge.
  Replace("config/hands/flower_hand.json", "\"_speed\": 20", "\"_speed\": 0");
  Replace("config/hands/dove_hand.json", "\"_attackRate\": 2", "\"_attackRate\": 0");
  // Takes the whole field out, comma included, so the JSON stays valid and the hand is left
  // without a template.
  Replace("templates/hands/knife_hand.json",
          "\"_knifeTemplate\": \"templates/projectiles/knife.json\",", "");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  // The flower hand is reported twice: at its configuration file, and again at the hand in the
  // template that uses that configuration.
  for (const char* expected : {
           "assets/config/hands/flower_hand.json",
           "the hand cannot throw: _speed must be above 0",
           "assets/config/hands/dove_hand.json",
           "the hand cannot throw: _attackRate must be above 0",
           "assets/templates/hands/knife_hand.json",
           "/KnifeHand/KnifeHand",
           "cannot throw: it has no projectile template",
           "/FlowerHand/FlowerHand: cannot throw: its configuration "
           "config/hands/flower_hand.json is unusable: _speed must be above 0",
       }) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << " missing in\n" << out;
  }
}

TEST_F(ValidateTool, PooledTemplatesArePreWarmedOnceWithACopyOrMore) {
  // A pooled template that no pre-warm entry in Main.json mentions.
  Write("templates/beep.json", R"({"root": {"name": "Beep", "components": [
      {"type": "AudioObject"}, {"type": "AudioSource"}]}})");
  // Sets the existing entry to 0 copies and adds a second entry for the same template. Both
  // entries count towards "pre-warmed 2 times", even the one with 0 copies.
  Replace("scenes/Main.json", R"("NumberOfObjects": 48, "PoolType": "AutoPooler" })",
          R"("NumberOfObjects": 0, "PoolType": "AutoPooler" },
             { "Template": "templates/audio_object.json", "NumberOfObjects": 2 })");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  for (const char* expected : {
           "assets/templates/beep.json:1:1: this pooled template is not pre-warmed",
           "\"templates/audio_object.json\" is pre-warmed 2 times",
           "\"templates/audio_object.json\" is pre-warmed with 0 copies",
       }) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << " missing in\n" << out;
  }
}

TEST_F(ValidateTool, LevelsKeepTheirPathOnTheGroundAndTheirEnemiesInReachAndInView) {
  // Moving the grunt from x = -1.2 to x = -30 must give two reports, one for leaving the
  // navigation mesh and one for leaving the stop's view.
  Replace("scenes/Level_First.json", R"("name": "Grunt 1", "position": [-1.2, 0, 13])",
          R"("name": "Grunt 1", "position": [-30, 0, 13])");
  // Lowering y from 0 to -5 is what the message gives as 5.00 units below the stop.
  Replace("scenes/Level_First.json", R"("name": "Grunt 2", "position": [1.4, 0, 15])",
          R"("name": "Grunt 2", "position": [1.4, -5, 15])");
  // Raises the end of the path by 2 while the ground stays where it is.
  Replace("scenes/Level_First.json", R"("name": "Finish", "position": [3, 0, 52])",
          R"("name": "Finish", "position": [3, 2, 52])");
  // A wall across the lane: the second stop's walkers cannot reach the player.
  Replace("scenes/Level_First.json", R"({"name": "Wall West 1")",
          R"({"name": "Barrier", "position": [1.5, 2, 36], "scale": [40, 4, 1], "components": [
              {"type": "BoxCollider"}]},
             {"name": "Wall West 1")");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  // Enemy names repeat from stop to stop, so the full path is needed to tell the Grunt 1 of Stop 0
  // from the one of Stop 1.
  for (const char* expected : {
           "/Path/Stop 0/Content/Grunt 1: the enemy walks the navigation mesh but starts off it",
           "/Path/Stop 0/Content/Grunt 1: the enemy starts out of view of its stop \"Stop 0\"",
           "/Path/Stop 0/Content/Grunt 2: the enemy stands 5.00 units below its stop \"Stop 0\"",
           "/Path/Finish: the path leaves the ground here",
           "/Path/Stop 1/Content/Grunt 1: the enemy cannot walk to its stop \"Stop 1\"",
       }) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << " missing in\n" << out;
  }
}

TEST_F(ValidateTool, EveryScenePlayedHasAMusicEntry) {
  // Renaming the entry leaves Level_Yard without music and gives an entry to a scene name that is
  // not in use.
  Replace("MusicPlayer/MusicPlayerSettings.json", R"("SceneId": "Level_Yard")",
          R"("SceneId": "Level_Garden")");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  EXPECT_NE(out.find("assets/MusicPlayer/MusicPlayerSettings.json:1:1: field \"MusicSceneList\": "
                     "the scene \"Level_Yard\" has no music entry"),
            std::string::npos)
      << out;
  // Exactly one problem is expected, so the left-over entry for Level_Garden must not be reported
  // as well.
  EXPECT_NE(out.find(", 1 problem\n"), std::string::npos) << out;
}

TEST_F(ValidateTool, ACoinCounterCountsForAPositiveTimeAndALocationBarHasACellPerLevel) {
  Write("templates/hud.json", R"({ "root": { "name": "Hud", "children": [
    { "name": "Coins", "components": [ { "type": "RectTransform" },
      { "type": "SoftCurrencyPanel", "fields": { "_allocateDuration": 0 } } ] },
    { "name": "Bar", "components": [ { "type": "RectTransform" },
      { "type": "LocationBarUI", "fields": {
        "_locationOrder": "config/levels/location_order.json", "_cells": [ 11, 12, 13 ] } } ],
      "children": [
        { "id": 11, "name": "Cell", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
        { "id": 12, "name": "Cell", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
        { "id": 13, "name": "Cell", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] }
      ] } ] } })");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  for (const char* expected :
       {"/Hud/Coins/SoftCurrencyPanel: field \"_allocateDuration\": the counting time is 0",
        "/Hud/Bar/LocationBarUI: field \"_cells\": the bar has 3 cells, and a location of "
        "config/levels/location_order.json has 4 levels"}) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << " missing in\n" << out;
  }
  EXPECT_NE(out.find(", 2 problems\n"), std::string::npos) << out;
}

TEST_F(ValidateTool, AWinScreenShowsEachStageOnceAndTitlesCarryTheLevelNumber) {
  Replace("scenes/Main.json", "\"_stages\": [430, 440]",
          "\"_stages\": [430, 440, 430], \"_levelCompleteStr\": \"Level {1} completed!\"");
  Replace("scenes/Main.json", "\"_restartBtn\": 463,",
          "\"_restartBtn\": 463, \"_levelFailedStr\": \"Failed\",");
  Write("templates/empty_win.json", R"({ "root": { "name": "Win",
    "components": [ { "type": "WinScreen", "fields": { "_stages": [] } } ] } })");
  // A stage list naming a missing object is the loader's error.
  Write("templates/lost_win.json", R"({ "root": { "name": "Lost",
    "components": [ { "type": "WinScreen", "fields": { "_stages": [7] } } ] } })");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  for (const char* expected :
       {"/Screens/Win screen/WinScreen: field \"_stages[2]\": \"Scores\" is listed again (first at "
        "0)",
        "/Screens/Win screen/WinScreen: field \"_levelCompleteStr\": \"Level {1} completed!\" has "
        "the placeholder {1}, but only {0} is filled",
        "/Screens/Fail screen/FailScreen: field \"_levelFailedStr\": \"Failed\" has no {0}",
        "/Win/WinScreen: field \"_stages\": the win screen has no stages",
        "templates/lost_win.json", "/Lost/WinScreen: field \"_stages[0]\": no object with id 7"}) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << " missing in\n" << out;
  }
}

}  // namespace

namespace {

TEST_F(ValidateTool, NumbersTheWindowCannotDrawAreProblemsWithTheirFileAndField) {
  Write("materials/bad_paint.json", R"({ "type": "Material", "fields": { "color": [1.4, 0, 0],
    "floats": [ { "name": "_Glossiness", "value": -0.5 }, { "name": "_Custom", "value": -9 } ],
    "colors": [ { "name": "_EmissionColor", "value": [4, 2, 0] },
                { "name": "_SkyColor", "value": [0, 0, -1] } ] } })");
  Write("models/Bad.json", R"({ "type": "Model", "fields": { "parts": [
    { "mesh": "Box", "scale": [1, -0.2, 1] }, { "mesh": "Sphere" } ] } })");
  Replace("scenes/Samples.json", "\"objects\": [",
          "\"objects\": [ { \"name\": \"Sun\", \"components\": [ { \"type\": \"Light\", "
          "\"fields\": { \"intensity\": -1, \"shadowDistance\": 0 } } ] }, ");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  struct Expected {
    const char* file;
    const char* problem;
  };
  for (const Expected& e :
       {Expected{"materials/bad_paint.json",
                 "field \"color\": the colour is [1.4, 0, 0, 1]; it must be from 0 to 1"},
        Expected{"materials/bad_paint.json",
                 "field \"floats[0].value\": _Glossiness is -0.5; it must be from 0 to 1"},
        Expected{"materials/bad_paint.json",
                 "field \"colors[1].value\": _SkyColor is [0, 0, -1, 1]"},
        Expected{"models/Bad.json",
                 "field \"parts[0].scale\": the size is [1, -0.2, 1]; it must be more than 0"},
        Expected{"scenes/Samples.json", "/Sun/Light: field \"intensity\": the intensity is -1"},
        Expected{"scenes/Samples.json",
                 "/Sun/Light: field \"shadowDistance\": the shadow "
                 "distance is 0; it must be more than 0"}}) {
    bool found = false;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
      found |= line.starts_with(std::string("assets/") + e.file) &&
               line.find(e.problem) != std::string::npos;
    EXPECT_TRUE(found) << e.file << ": " << e.problem << " missing in\n" << out;
  }
  // Emission may be brighter than white; properties the drawing does not read are the game's.
  EXPECT_EQ(out.find("_EmissionColor"), std::string::npos) << out;
  EXPECT_EQ(out.find("_Custom"), std::string::npos) << out;
  EXPECT_NE(out.find(", 6 problems"), std::string::npos) << out;
}

TEST_F(ValidateTool, AnApplicationIdentifierThatIsNotReverseDomainIsAProblem) {
  Replace("config/project_settings.json", "com.studio.spellpath", "com.studio.spell path");
  std::string out;
  EXPECT_EQ(Run(out), 1) << out;
  EXPECT_NE(out.find("project_settings.json:1:1: field \"applicationIdentifier\": the application "
                     "identifier \"com.studio.spell path\" is not a reverse-domain identifier"),
            std::string::npos)
      << out;
}

}  // namespace

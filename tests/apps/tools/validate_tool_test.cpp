#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/tools/validate_command.h"

namespace {

namespace fs = std::filesystem;

// A copy of the game's content that a test may break.
class ValidateTool : public ::testing::Test {
 protected:
  void SetUp() override {
    root =
        fs::path(::testing::TempDir()) /
        (std::string("content_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(CONTENT_DIR, root / "assets", fs::copy_options::recursive);
  }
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
  int Run(std::string& out) {
    std::ostringstream o, e;
    const int code = spellpath_tool::RunValidateCommand({(root / "assets").string()}, o, e);
    out = o.str() + e.str();
    return code;
  }

  fs::path root;
};

TEST_F(ValidateTool, TheShippedContentIsClean) {
  std::string out;
  EXPECT_EQ(Run(out), 0) << out;
  EXPECT_NE(out.find(" problems"), std::string::npos);
  EXPECT_NE(out.find(", 0 problems"), std::string::npos) << out;
}

TEST_F(ValidateTool, ReportsEveryProblemOfEveryFileAndFails) {
  Replace("scenes/Samples.json", "\"_weather\": \"Storm\"", "\"_weather\": \"Snow\"");
  Replace("scenes/Samples.json", "\"_target\": 2", "\"_target\": 99");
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
  Replace("templates/enemies/grunt.json", "\"_incompatibleCombinations\": [",
          "\"_incompatibleCombinations\": [{\"First\": \"config/elements/ice.json\", "
          "\"Second\": \"config/elements/water.json\"}, ");
  std::string out;
  EXPECT_EQ(Run(out), 1);
  EXPECT_NE(out.find("assets/templates/enemies/grunt.json"), std::string::npos) << out;
  EXPECT_NE(out.find("the pair (Water, Ice) is both fatal and cancelling"), std::string::npos)
      << out;
  EXPECT_NE(out.find(", 1 problem\n"), std::string::npos) << out;
}

TEST_F(ValidateTool, BadCommandLinesAndFolders) {
  std::ostringstream o, e;
  EXPECT_EQ(spellpath_tool::RunValidateCommand({"a", "b"}, o, e), 2);
  EXPECT_EQ(spellpath_tool::RunValidateCommand({(root / "nothing").string()}, o, e), 1);
  EXPECT_NE(e.str().find("is not a folder"), std::string::npos);
}

}  // namespace

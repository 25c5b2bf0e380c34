#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/json_location.h"
#include "engine/core/log.h"
#include "tests/engine/assets/content_fixture.h"

namespace {

// One broken scene: what its report must say, and where (the first occurrence of `at` in the
// text, or no check if empty).
struct BrokenCase {
  // Also names the test and its temporary folder, so it must be unique and made of letters and
  // digits.
  const char* name;
  std::string scene;
  std::string expected;
  // Matched as plain text, so it must be long enough to hit the right place first.
  std::string at;
  // Paths relative to the content folder, with their text.
  std::map<std::string, std::string> otherFiles = {};
};

// Builds a scene of two objects, A with id 1 and B with id 2. components goes inside A's list, so
// problems there are at /objects/0; extra follows B's name as further members and therefore has to
// start with a comma.
std::string Scene(const std::string& components, const std::string& extra = "") {
  return R"({"objects": [
  {"id": 1, "name": "A", "components": [)" +
         components + R"(]},
  {"id": 2, "name": "B")" +
         extra + R"(}
]})";
}

// `depth` objects, each the only child of the one before.
std::string NestedChildren(int depth) {
  std::string text = R"({"objects": [)";
  for (int i = 0; i < depth; ++i)
    text += R"({"children": [)";
  for (int i = 0; i < depth; ++i)
    text += "]}";
  return text + "]}";
}

std::string ManyObjects(int count) {
  std::string text = R"({"objects": [{})";
  for (int i = 1; i < count; ++i)
    text += ", {}";
  return text + "]}";
}

std::string Repeated(const std::string& part, int count, const std::string& separator = "") {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += (i > 0 ? separator : "") + part;
  return text;
}

const BrokenCase kCases[] = {
    {"MalformedJson", "{\"objects\": [ {\"name\": \"A\",, } ]}", "not valid JSON", ", }"},
    // Hostile files: each stops at its limit with the place and the limit named.
    {"NumberBeyondDoubleRange", Scene(R"({"type": "Probe", "fields": {"_speed": 1e999}})"),
     "a number out of range: 1e999", "1e999"},
    {"DuplicateKey", R"({"objects": [{"id": 1, "name": "A", "name": "B"}]})",
     R"(the key "name" appears twice in this object; only one can count (at /objects/0/name))",
     "\"A\""},
    {"NestingTooDeep", NestedChildren(12000), "lists and objects nest more than 256 deep", ""},
    {"TooManyObjects", ManyObjects(20001),
     "more than 20000 objects, the limit for one scene or template (at /objects/20000)", ""},
    {"ListTooLong",
     Scene(R"({"type": "Probe", "fields": {"_points": [)" + Repeated("1", 100001, ",") + "]}}"),
     "more than 100000 elements, the limit (at /objects/0/components/0/fields/_points/100000)", ""},
    {"StringTooLong", R"({"objects": [{"name": ")" + std::string(70000, 'x') + R"("}]})",
     "a string of 70000 characters, more than the limit of 65536 (at /objects/0/name)", ""},
    {"FileTooLarge", R"({"objects": []})" + std::string(9 << 20, ' '),
     "data/scenes/broken.json:1:1: a file of 9437199 bytes, more than the limit of 8388608", ""},
    {"UnknownComponent", Scene(R"({"type": "Prob"})"),
     R"(/A: unknown component "Prob" (at /objects/0/components/0/type); did you mean "Probe"?)",
     "\"Prob\""},
    {"UnknownField", Scene(R"({"type": "Probe", "fields": {"_cuont": 1}})"),
     R"(/A/Probe: field "_cuont": unknown field "_cuont")", "1}"},
    {"WrongType", Scene(R"({"type": "Probe", "fields": {"_speed": "fast"}})"),
     R"(field "_speed": expected a number, found the string "fast")", "\"fast\""},
    {"WrongTypeInAFlatField", Scene(R"({"type": "Probe", "fields": {"_burnValue": "hot"}})"),
     R"(field "_burnValue": expected a number, found the string "hot")", "\"hot\""},
    {"UnknownEnumName", Scene(R"({"type": "Probe", "fields": {"_mood": "Clam"}})"),
     R"("Clam" is not one of Calm, Angry (at /objects/0/components/0/fields/_mood); did you mean "Calm"?)",
     "\"Clam\""},
    {"DanglingReference", Scene(R"({"type": "Probe", "fields": {"_target": 17}})"),
     R"(/A/Probe: field "_target": no object with id 17)", "17"},
    {"DanglingReferenceInAList", Scene(R"({"type": "Probe", "fields": {"_points": [1, 17]}})"),
     R"(field "_points[1]": no object with id 17 (at /objects/0/components/0/fields/_points/1))",
     "17"},
    {"ReferenceWithoutTheComponent", Scene(R"({"type": "Probe", "fields": {"_friend": 2}})"),
     R"(object 2 ("B") has no samples::Probe)", "2}"},
    {"DuplicateId", Scene("", R"(, "children": [{"id": 1, "name": "C"}])"),
     "duplicate id 1, already used by /A", "1, \"name\": \"C\""},
    {"OutOfRange", Scene(R"({"type": "Probe", "fields": {"_small": 300}})"),
     "expected a whole number from 0 to 255, found the number 300", "300"},
    {"UnknownObjectMember", Scene("", R"(, "posiiton": [0, 0, 0])"),
     R"(unknown object member "posiiton" (at /objects/1/posiiton); did you mean "position"?)",
     "[0, 0, 0]"},
    {"LayerOutOfRange", Scene("", R"(, "layer": 40)"), "expected a layer from 0 to 31", "40"},
    {"MissingAsset", Scene(R"({"type": "Probe", "fields": {"_settings": "config/nope.json"}})"),
     R"(the asset "config/nope.json" could not be loaded)", "\"config/nope.json\""},
    {"AssetOfAnotherType",
     Scene(R"({"type": "Probe", "fields": {"_settings": "templates/box.json"}})"),
     R"("templates/box.json" is a engine::assets::Template, not a samples::Settings)",
     "\"templates/box.json\"",
     {{"templates/box.json", R"({"root": {"name": "Box"}})"}}},
    {"PathLeavingTheFolder",
     Scene(R"({"type": "Probe", "fields": {"_settings": "../secret.json"}})"),
     "stays inside the content folder", "\"../secret.json\""},
    {"BrokenAssetNamesItsOwnFile",
     Scene(R"({"type": "Probe", "fields": {"_settings": "config/bad.json"}})"),
     R"(data/config/bad.json:1:42: field "Lives": expected a whole number)",
     "",
     {{"config/bad.json", R"({"type": "Settings", "fields": {"Lives": 2.5}})"}}},
    {"UnknownOverrideTarget",
     Scene(
         "",
         R"(, "children": [{"template": "templates/box.json", "overrides": [{"object": "Lid", "component": "Probe"}]}])"),
     R"(the template has no object "Lid")",
     "\"Lid\"",
     {{"templates/box.json", R"({"root": {"name": "Box"}})"}}},
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name in its messages.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.name;
}

class LoaderErrors : public ::testing::TestWithParam<BrokenCase> {
 protected:
  void SetUp() override {
    samples::RegisterSampleTypes();
    root = std::filesystem::path(::testing::TempDir()) / ("broken_" + std::string(GetParam().name));
    // Files left by an earlier run would otherwise still be found by the loader.
    std::filesystem::remove_all(root);
    Write("scenes/broken.json", GetParam().scene);
    for (const auto& [path, text] : GetParam().otherFiles)
      Write(path, text);
  }
  void Write(const std::string& path, const std::string& text) {
    // An output stream creates the file but not the folders above it.
    std::filesystem::create_directories((root / path).parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the loader reads it.
    std::ofstream(root / path) << text;
  }

  std::filesystem::path root;
};

TEST_P(LoaderErrors, ReportNamesTheFileThePlaceAndWhatWasExpected) {
  engine::assets::AssetDatabase assets(root, "data/");
  engine::World world;
  auto& scenes = world.AddSystem(std::make_unique<engine::assets::SceneManager>(world, assets));
  // Compared again at the end, to catch objects that a failed load put into the main scene.
  const std::size_t objectsBefore = world.MainScene().ObjectCount();
  engine::ScopedLogCapture log;

  EXPECT_EQ(scenes.LoadScene("broken"), nullptr);
  // Exactly one error per failed load: all its problems are gathered in this one message, which is
  // also the last log entry read below.
  ASSERT_EQ(log.Count(engine::LogLevel::Error, "The scene \"broken\" failed to load"), 1);
  const std::string& text = log.Entries().back().message;
  EXPECT_NE(text.find(GetParam().expected), std::string::npos) << text;
  if (!GetParam().at.empty()) {
    const auto offset = GetParam().scene.find(GetParam().at);
    ASSERT_NE(offset, std::string::npos);
    const auto where = engine::assets::LocationOfOffset(GetParam().scene, offset);
    // The report uses the display prefix "data/" given to the database, not the temporary path. In
    // the OutOfRange case the 300 begins at column 80 of the second line, so the message must
    // contain "data/scenes/broken.json:2:80: ".
    const std::string prefix = "data/scenes/broken.json:" + std::to_string(where.line) + ":" +
                               std::to_string(where.column) + ": ";
    EXPECT_NE(text.find(prefix), std::string::npos) << "expected " << prefix << " in\n" << text;
  }
  EXPECT_EQ(world.Scenes().size(), 1u) << "nothing half-loaded stays behind";
  EXPECT_EQ(world.MainScene().ObjectCount(), objectsBefore);
}

// GoogleTest allows only letters, digits and underscores in these names and rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Cases, LoaderErrors, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(LoaderErrorsAll, AFileReportsEveryProblemInOnePass) {
  samples::RegisterSampleTypes();
  engine::assets::AssetDatabase assets(SAMPLE_CONTENT_DIR, "data/");
  engine::World world;
  auto& scenes = world.AddSystem(std::make_unique<engine::assets::SceneManager>(world, assets));
  engine::ScopedLogCapture log;
  // A scene name may not climb out of its folder, so the file is read directly below instead.
  EXPECT_EQ(scenes.LoadScene("../broken/many"), nullptr);
  EXPECT_NE(log.Entries().back().message.find("stays inside the content folder"),
            std::string::npos);

  engine::assets::LoadReport report;
  auto file = assets.ReadSource("broken/many.json", report);
  ASSERT_NE(file, nullptr);
  engine::assets::Blueprint blueprint;
  engine::assets::ParseBlueprint(file, assets, blueprint, report);
  // Two entries show that parsing goes on after the first unknown name.
  ASSERT_EQ(report.Diagnostics().size(), 2u) << report.ToString();  // the unknown names
  EXPECT_NE(report.ToString().find("did you mean \"_count\"?"), std::string::npos);
  EXPECT_NE(report.ToString().find("did you mean \"Probe\"?"), std::string::npos);
}

TEST(LoaderStop, ATerminationRequestEndsALoadBetweenObjects) {
  const auto root = std::filesystem::path(::testing::TempDir()) / "loader_stop";
  std::filesystem::create_directories(root / "scenes");
  std::ofstream(root / "scenes" / "many.json") << ManyObjects(1000);
  engine::assets::AssetDatabase assets(root, "data/");
  int asked = 0;
  assets.SetStopRequest([&] { return ++asked > 3; });
  engine::World world;
  auto& scenes = world.AddSystem(std::make_unique<engine::assets::SceneManager>(world, assets));
  engine::ScopedLogCapture log;
  EXPECT_EQ(scenes.LoadScene("many"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "the load stopped: the game was asked to end"), 1);
  EXPECT_LT(asked, 10) << "it stops at the next object";
  EXPECT_EQ(world.Scenes().size(), 1u);
}

}  // namespace

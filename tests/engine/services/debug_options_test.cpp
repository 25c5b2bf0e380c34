#include "engine/services/debug_options.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/address_opener.h"
#include "engine/services/app_identity.h"

namespace {

using engine::services::DebugOptionRegistry;

// A registry with one option of each kind, and what it announced.
struct Sample {
  Sample() {
    options.AddButton(
        "Levels", "Press", [this] { ++presses; }, engine::services::kDebugCheat);
    options.AddBool("Gameplay", "Flag", false);
    options.AddInt("Gameplay", "Offset", -2, -5, 5);
    options.AddUnsigned("Levels", "Location", 1, 1, 3, engine::services::kDebugSaved);
    options.AddFloat("Engine", "Scale", 1.0f, 0.0f, 4.0f, engine::services::kDebugSaved);
    changes = options.PropertyChanged().Subscribe(
        [this](const std::string& name) { changed.push_back(name); });
  }

  DebugOptionRegistry options;
  int presses = 0;
  std::vector<std::string> changed;
  engine::Subscription changes;
};

class DebugOptions : public testing::Test, protected Sample {};

TEST_F(DebugOptions, ValuesKeepToTheirKindAndRangeAndAnnounceTheirNames) {
  struct Case {
    const char* name;
    const char* text;
    bool accepted;
    double value;  // afterwards
  };
  const Case cases[] = {
      {"Flag", "true", true, 1.0},  {"Flag", "yes", false, 0.0},    {"Offset", "-5", true, -5.0},
      {"Offset", "6", false, -2.0}, {"Offset", "1.5", false, -2.0}, {"Location", "0", false, 1.0},
      {"Location", "3", true, 3.0}, {"Location", "-1", false, 1.0}, {"Scale", "0.25", true, 0.25},
      {"Scale", "nan", false, 1.0}, {"Scale", "4.5", false, 1.0},   {"Missing", "1", false, 0.0},
      {"Press", "1", false, 0.0},
  };
  for (const Case& c : cases) {
    DebugOptionRegistry fresh;
    fresh.AddBool("G", "Flag", false);
    fresh.AddInt("G", "Offset", -2, -5, 5);
    fresh.AddUnsigned("L", "Location", 1, 1, 3);
    fresh.AddFloat("E", "Scale", 1.0f, 0.0f, 4.0f);
    fresh.AddButton("L", "Press", [] {});
    EXPECT_EQ(static_cast<bool>(fresh.Check(c.name, c.text)), c.accepted)
        << c.name << "=" << c.text;
    const auto set = fresh.SetFromText(c.name, c.text);
    EXPECT_EQ(static_cast<bool>(set), c.accepted) << c.name << "=" << c.text;
    EXPECT_EQ(fresh.Value(c.name), c.value) << c.name << "=" << c.text;
    if (!set) {
      EXPECT_NE(set.Error().find(c.name), std::string::npos) << set.Error();
    }
  }
  ASSERT_TRUE(options.Set("Location", 2.0));
  ASSERT_TRUE(options.Set("Location", 2.0));  // unchanged: not announced again
  ASSERT_TRUE(options.Set("Flag", 1.0));
  EXPECT_EQ(changed, (std::vector<std::string>{"Location", "Flag"}));
  EXPECT_EQ(options.GetUnsigned("Location"), 2u);
  EXPECT_TRUE(options.GetBool("Flag"));
}

TEST_F(DebugOptions, ButtonsRunByNameAndARangeChangeKeepsTheValueInside) {
  ASSERT_TRUE(options.Invoke("Press"));
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(options.Invoke("Flag")) << "a value is not pressed";
  EXPECT_FALSE(options.Check("Offset", std::nullopt)) << "a value needs one";
  EXPECT_TRUE(options.Check("Press", std::nullopt));

  ASSERT_TRUE(options.Set("Location", 3.0));
  changed.clear();
  ASSERT_TRUE(options.SetRange("Location", 1.0, 2.0));
  EXPECT_EQ(options.GetUnsigned("Location"), 2u);
  EXPECT_EQ(changed, (std::vector<std::string>{"Location"}));
  EXPECT_FALSE(options.SetRange("Location", 3.0, 1.0));

  EXPECT_EQ(options.Categories(), (std::vector<std::string>{"Levels", "Gameplay", "Engine"}));
  EXPECT_NE(options.Find("Press")->Describe().find("(cheat)"), std::string::npos);
  EXPECT_NE(options.Find("Location")->Describe().find("[1 .. 2] default 1"), std::string::npos);
}

TEST_F(DebugOptions, SavedOptionsComeBackAndADamagedLineIsSkipped) {
  const auto file = std::filesystem::path(testing::TempDir()) /
                    ("spellpath_debug_options_" + std::to_string(::getpid()) + ".txt");
  ASSERT_TRUE(options.Set("Location", 3.0));
  ASSERT_TRUE(options.Set("Scale", 0.5));
  ASSERT_TRUE(options.Set("Offset", 4.0));  // not saved
  ASSERT_TRUE(options.SaveSaved(file));

  Sample again;
  again.options.LoadSaved(file);
  EXPECT_EQ(again.options.GetUnsigned("Location"), 3u);
  EXPECT_EQ(again.options.GetFloat("Scale"), 0.5f);
  EXPECT_EQ(again.options.GetInt("Offset"), -2);

  std::ofstream(file) << "Location=9\nScale=2\nOffset=1\ngarbage\n";
  Sample damaged;
  damaged.options.LoadSaved(file);
  EXPECT_EQ(damaged.options.GetUnsigned("Location"), 1u) << "out of range: default kept";
  EXPECT_EQ(damaged.options.GetFloat("Scale"), 2.0f);
  EXPECT_EQ(damaged.options.GetInt("Offset"), -2) << "only saved options are read back";
  std::filesystem::remove(file);

  Sample missing;
  missing.options.LoadSaved(file);
  EXPECT_EQ(missing.options.GetUnsigned("Location"), 1u);
}

TEST(DebugOptionFlags, DevelopmentOnlyOptionsFollowTheBuild) {
  DebugOptionRegistry options;
  options.AddButton(
      "Levels", "Developer", [] {}, engine::services::kDebugDevelopmentOnly);
  EXPECT_EQ(options.Find("Developer") != nullptr, DebugOptionRegistry::DevelopmentBuild());
}

TEST(ApplicationIdentifier, OnlyReverseDomainIdentifiersMakeAStoreAddress) {
  struct Case {
    const char* identifier;
    bool valid;
  };
  const Case cases[] = {
      {"com.studio.spellpath", true},
      {"a.b", true},
      {"com.Studio_2.game_1", true},
      {"spellpath", false},
      {"", false},
      {"com..game", false},
      {"com.studio.", false},
      {".com.studio", false},
      {"com.2studio.game", false},
      {"com.studio.game;rm", false},
      {"com.stu dio.game", false},
      {"com.studio.gäme", false},
      {"com.studio.game&id=x", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::services::IsApplicationIdentifier(c.identifier), c.valid) << c.identifier;
    EXPECT_EQ(engine::services::StoreAddress(c.identifier).has_value(), c.valid) << c.identifier;
  }
  EXPECT_EQ(engine::services::StoreAddress("com.studio.spellpath"),
            "market://details?id=com.studio.spellpath");
}

TEST(AddressOpener, AddressesAreRecordedAndAFailureIsReportedNotThrown) {
  using engine::services::AddressOpener;
  AddressOpener::ResetRecorded();
  std::vector<std::string> heard;
  const engine::Subscription listening =
      AddressOpener::Opened().Subscribe([&](const std::string& a) { heard.push_back(a); });
  EXPECT_TRUE(AddressOpener::Open("market://details?id=a.b"));
  AddressOpener::SetHandler([](const std::string&) -> engine::Result<void> {
    return engine::Failure{"no program opens it"};
  });
  const auto failed = AddressOpener::Open("https://example.invalid/");
  AddressOpener::SetHandler({});
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.Error(), "no program opens it");
  EXPECT_EQ(AddressOpener::Recorded(),
            (std::vector<std::string>{"market://details?id=a.b", "https://example.invalid/"}));
  EXPECT_EQ(heard, AddressOpener::Recorded());
  AddressOpener::ResetRecorded();
}

}  // namespace

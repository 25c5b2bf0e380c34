#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/log.h"
#include "game/services/remote_config_keys.h"
#include "game/services/remote_config_values.h"
#include "tests/game/services/ad_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using Services::RemoteConfigValues;

// The service with the remote configuration on, reading a file of this test's own.
class RemoteConfig : public services_testing::AdFixture {
 protected:
  RemoteConfig() {
    settings._remoteConfigEnabled = true;
    file = fs::path(::testing::TempDir()) /
           ("remote_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
  }
  ~RemoteConfig() override {
    std::error_code ignored;
    fs::remove(file, ignored);
  }
  void Start(const std::string& json,
             Services::DependencyStatus status = Services::DependencyStatus::Available) {
    std::ofstream(file) << json;
    MakeService().SetRemoteConfigSource({status, file});
  }

  fs::path file;
  engine::ScopedLogCapture log;
};

TEST_F(RemoteConfig, WithoutRemoteValuesTheSettingsDefaultsArriveOnALaterFrame) {
  MakeService();  // no file
  EXPECT_FALSE(RemoteConfigValues::Current());
  Frames(1);  // start-up: the dependency check is asked for
  EXPECT_FALSE(RemoteConfigValues::Current());
  Frames(2);
  ASSERT_TRUE(RemoteConfigValues::Current());
  const RemoteConfigValues& values = *RemoteConfigValues::Current();
  EXPECT_EQ(values, settings.Defaults());
  EXPECT_EQ(values.int_grace_time, 30.0);
  EXPECT_EQ(values.int_grace_level, 2);
  EXPECT_EQ(values.cooldown_between_INTs, 45.0);
  EXPECT_EQ(values.cooldown_after_RVs, 30.0);
  EXPECT_FALSE(values.Show_int_if_fail);
  EXPECT_FALSE(values.INT_in_stage);
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(RemoteConfig, AFileOverridesEachKeyReadAsItsType) {
  Start(R"({"int_grace_time": 5, "int_grace_level": 0, "cooldown_between_INTs": 12.5,
            "cooldown_after_RVs": 0.25, "Show_int_if_fail": true, "INT_in_stage": true})");
  Frames(3);
  ASSERT_TRUE(RemoteConfigValues::Current());
  EXPECT_EQ(*RemoteConfigValues::Current(), (RemoteConfigValues{5.0, 0, 12.5, 0.25, true, true}));
  EXPECT_EQ(service->Pacing(), *RemoteConfigValues::Current());
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(RemoteConfig, AValueOfTheWrongTypeKeepsItsDefaultAndNamesTheFileKeyAndType) {
  Start(R"({"int_grace_time": "soon", "int_grace_level": 1.5, "cooldown_between_INTs": 10,
            "Show_int_if_fail": 1, "INT_in_stage": true, "int_grace_tme": 3})");
  Frames(3);
  ASSERT_TRUE(RemoteConfigValues::Current());
  RemoteConfigValues expected = settings.Defaults();
  expected.cooldown_between_INTs = 10.0;
  expected.INT_in_stage = true;
  EXPECT_EQ(*RemoteConfigValues::Current(), expected);
  const std::string named = "\"" + file.string() + "\": the key ";
  EXPECT_EQ(log.Count(LogLevel::Error, named + "\"int_grace_time\" needs a number (double)"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, named + "\"int_grace_level\" needs a whole number"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, named + "\"Show_int_if_fail\" needs true or false"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_EQ(log.Count(LogLevel::Warning, "\"int_grace_tme\" is not a remote key"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "did you mean \"int_grace_time\""), 1);
}

TEST_F(RemoteConfig, AFileThatIsNotAnObjectOfKeysKeepsEveryDefault) {
  for (const char* text : {"{\"int_grace_time\": ", "[1, 2]"}) {
    SCOPED_TRACE(text);
    log.Clear();
    std::ofstream(file) << text;
    EXPECT_FALSE(Services::ReadRemoteConfigFile(file));
    EXPECT_EQ(log.Count(LogLevel::Error, "\"" + file.string() + "\""), 1);
  }
  Start("not json");
  Frames(3);
  ASSERT_TRUE(RemoteConfigValues::Current());
  EXPECT_EQ(*RemoteConfigValues::Current(), settings.Defaults());
  EXPECT_EQ(log.Count(LogLevel::Error, "is not JSON"), 1);
}

TEST_F(RemoteConfig, AFailedDependencyCheckLeavesTheValuesUnsetAndTheDefaultsPacing) {
  settings._intGraceTime = 7.0;
  Start(R"({"int_grace_time": 1})", Services::DependencyStatus::Missing);
  Frames(5);
  EXPECT_FALSE(RemoteConfigValues::Current());
  EXPECT_EQ(log.Count(LogLevel::Error, "dependency check failed with status Missing"), 1);
  EXPECT_EQ(service->Pacing().int_grace_time, 7.0);
}

}  // namespace

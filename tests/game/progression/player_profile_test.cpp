#include "game/progression/player_profile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/app/app.h"
#include "engine/audio/listener.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/app_events.h"
#include "engine/services/data_folder.h"
#include "engine/services/haptics.h"
#include "game/core/hub/hub.h"
#include "game/progression/player_data_format.h"
#include "tests/engine/services/simulated_disk.h"
#include "tests/game/progression/profile_samples.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::LogLevel;
using engine::services::AppEvents;
using Profile::PlayerProfile;

constexpr float kFrame = 1.0f / 60.0f;

// A running world, an empty persistent data folder of its own, and a captured log.
class PlayerProfileTest : public ::testing::Test {
 protected:
  // The folder carries the name of the running test, so tests never find each other's files. The
  // real file system is chosen again here because some tests below switch to a SimulatedDisk that
  // lives only as long as they do.
  PlayerProfileTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("spellpath_profile_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    // Leftovers of an aborted run would turn a first launch into a normal load, so the folder
    // starts empty.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::services::DataFolder::Override(folder_);
    PlayerProfile::UseFileSystem(engine::services::RealFileSystem());
  }
  ~PlayerProfileTest() override {
    engine::services::DataFolder::ClearOverride();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path ProfilePath() const { return folder_ / "Data" / "PlayerData.dat"; }
  static void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  static Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
  }
  Profile::PlayerData SavedRecord() const {
    auto record = Profile::DeserializePlayerData(ReadFile(ProfilePath()));
    EXPECT_TRUE(record) << record.Detail().ToString();
    return record ? record.Value() : Profile::PlayerData{};
  }
  void NextFrame() { world_.Step(kFrame); }

  std::filesystem::path folder_;
  engine::World world_;
  engine::ScopedLogCapture log_;
};

TEST_F(PlayerProfileTest, AFirstLaunchStartsANewRecordWithEmptyCollections) {
  PlayerProfile::Init();
  EXPECT_TRUE(PlayerProfile::IsFirstLaunch());
  EXPECT_EQ(PlayerProfile::FullPath(), ProfilePath());
  EXPECT_EQ(PlayerProfile::DirPath(), folder_ / "Data");
  EXPECT_TRUE(PlayerProfile::UnlockedHandIds().Empty());
  EXPECT_TRUE(PlayerProfile::NewHandsIds().Empty());
  EXPECT_TRUE(PlayerProfile::SkinDatas().empty());
  EXPECT_TRUE(PlayerProfile::SkinSelectionDatas().empty());
  EXPECT_TRUE(PlayerProfile::SkinShopDatas().empty());
  EXPECT_FALSE(PlayerProfile::SelectedRightHandId());
  EXPECT_FALSE(std::filesystem::exists(ProfilePath())) << "nothing is written before a pause";

  PlayerProfile::UnlockedHandIds().Add("FireHand");
  // Losing focus saves just as a pause does, so this single event produces the file read below.
  AppEvents::RaiseFocus(false);
  Profile::PlayerData saved = SavedRecord();
  EXPECT_EQ(saved.Version, 1);
  EXPECT_EQ(saved.UnlockedHandsIds->Items(), std::vector<std::string>{"FireHand"});
  EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

TEST_F(PlayerProfileTest, AnOldVersionLoadsRaisedAndIsWrittenBackRaised) {
  WriteFile(ProfilePath(), ProfileSamples::ReadReferenceFile("new.dat"));  // Version 0
  PlayerProfile::Init();
  EXPECT_FALSE(PlayerProfile::IsFirstLaunch());
  // Nothing has changed the record since the load, yet the pause writes it, now with the raised
  // version.
  AppEvents::RaisePause(true);
  EXPECT_EQ(SavedRecord().Version, 1);
}

TEST_F(PlayerProfileTest, SettersClampAndAnnounce) {
  PlayerProfile::Init();
  std::vector<std::int64_t> coins;
  auto onCoins =
      Data::Hub::SoftCurrencyChanged.Subscribe([&](std::int64_t c) { coins.push_back(c); });
  // The hub hears the stored value, not the requested one: -5 is announced as 0, then 40 as 40.
  PlayerProfile::SetSoftCurrency(-5);
  PlayerProfile::SetSoftCurrency(40);
  EXPECT_EQ(coins, (std::vector<std::int64_t>{0, 40}));

  using Setter = void (*)(std::int32_t);
  using Getter = std::int32_t (*)();
  // These setters share one rule, so each row pairs a setter with its getter: -3 must read back as
  // 0, while 12 passes unchanged. A new setter with the same signature needs only a row here.
  const std::pair<Setter, Getter> clamped[] = {
      {PlayerProfile::SetVisualLevelIndex, PlayerProfile::VisualLevelIndex},
      {PlayerProfile::SetVisualLocationIndex, PlayerProfile::VisualLocationIndex},
      {PlayerProfile::SetActualLocationIndex, PlayerProfile::ActualLocationIndex},
      {PlayerProfile::SetLocationLevelIndex, PlayerProfile::LocationLevelIndex},
      {PlayerProfile::SetPlaceInLeaderboard, PlayerProfile::PlaceInLeaderboard},
      {PlayerProfile::SetKillings, PlayerProfile::Killings},
  };
  for (auto [set, get] : clamped) {
    set(-3);
    EXPECT_EQ(get(), 0);
    set(12);
    EXPECT_EQ(get(), 12);
  }
}

TEST_F(PlayerProfileTest, SelectingAHandClearsItsNewMarkAndAnnouncesIt) {
  PlayerProfile::Init();
  PlayerProfile::NewHandsIds().Add("IceHand");
  PlayerProfile::NewHandsIds().Add("FireHand");
  std::vector<std::string> right, left;
  auto onRight =
      Data::Hub::RightHandChanged.Subscribe([&](const std::string& id) { right.push_back(id); });
  auto onLeft =
      Data::Hub::LeftHandChanged.Subscribe([&](const std::string& id) { left.push_back(id); });
  PlayerProfile::SetSelectedRightHandId("IceHand");
  PlayerProfile::SetSelectedLeftHandId("FireHand");
  // Selecting the hand already held is announced again, which is why the left list ends up with
  // two entries.
  PlayerProfile::SetSelectedLeftHandId("FireHand");
  EXPECT_TRUE(PlayerProfile::NewHandsIds().Empty());
  EXPECT_EQ(*PlayerProfile::SelectedRightHandId(), "IceHand");
  EXPECT_EQ(right, std::vector<std::string>{"IceHand"});
  EXPECT_EQ(left, (std::vector<std::string>{"FireHand", "FireHand"}));
}

TEST_F(PlayerProfileTest, SoundAndVibrationSettingsApplyAtLoadAndWhenSet) {
  Profile::PlayerData muted;
  muted.SoundDisabled = true;
  muted.VibroDisabled = true;
  WriteFile(ProfilePath(), Profile::SerializePlayerData(muted));
  // Init alone must silence the listener and the haptics; no setter has run yet.
  PlayerProfile::Init();
  EXPECT_EQ(engine::audio::Listener::Volume(), 0.0f);
  EXPECT_TRUE(engine::services::Haptics::Disabled());

  // Subscribing after Init keeps the load out of these lists, so each holds just the one change
  // made by its setter.
  std::vector<bool> sound, vibro;
  auto onSound = Data::Hub::SoundDisabled.Subscribe([&](bool v) { sound.push_back(v); });
  auto onVibro = Data::Hub::VibroDisabled.Subscribe([&](bool v) { vibro.push_back(v); });
  PlayerProfile::SetSoundDisabled(false);
  PlayerProfile::SetVibroDisabled(false);
  EXPECT_EQ(engine::audio::Listener::Volume(), 1.0f);
  EXPECT_FALSE(engine::services::Haptics::Disabled());
  EXPECT_EQ(sound, std::vector<bool>{false});
  EXPECT_EQ(vibro, std::vector<bool>{false});
}

TEST_F(PlayerProfileTest, SavesAtMostOnceAFrame) {
  testing_disk::SimulatedDisk disk;
  PlayerProfile::UseFileSystem(disk);
  PlayerProfile::Init();
  AppEvents::RaiseFocus(false);
  // This is the total since the disk was made, so expecting 2 * oneSave later supposes that Init
  // adds no counted operation and that both saves cost the same.
  const int oneSave = disk.Operations();
  ASSERT_GT(oneSave, 0);
  AppEvents::RaisePause(true);
  // The direct call is held back too, so the limit covers SaveData itself and not only the event
  // handlers.
  PlayerProfile::SaveData();
  EXPECT_EQ(disk.Operations(), oneSave);
  NextFrame();
  AppEvents::RaisePause(true);
  EXPECT_EQ(disk.Operations(), 2 * oneSave);
  // The limit alone would silence a save in this frame, so focus is regained once more after
  // NextFrame, where a save would show in the count.
  AppEvents::RaiseFocus(true);
  AppEvents::RaisePause(false);
  NextFrame();
  AppEvents::RaiseFocus(true);
  EXPECT_EQ(disk.Operations(), 2 * oneSave) << "regaining focus or resuming saves nothing";
}

TEST_F(PlayerProfileTest, ADamagedFileIsMovedAsideBeforeTheFirstSave) {
  Bytes damaged = ProfileSamples::ReadReferenceFile("midgame.dat");
  // Half of a valid file keeps a readable start, so the load fails by running out of bytes.
  damaged.resize(damaged.size() / 2);
  WriteFile(ProfilePath(), damaged);
  // An older damaged copy already holds the target name; the move must replace it.
  WriteFile(folder_ / "Data" / "PlayerData.dat.damaged", {1, 2, 3});
  PlayerProfile::Init();
  EXPECT_TRUE(PlayerProfile::IsFirstLaunch());
  ASSERT_EQ(log_.Count(LogLevel::Warning,
                       "PlayerProfile:: Failed to load player data (stream ends early"),
            1);
  // The warning is matched in two pieces, which leaves the detail between them open.
  EXPECT_EQ(log_.Count(LogLevel::Warning, "). Using new instance"), 1);
  EXPECT_EQ(ReadFile(ProfilePath()), damaged) << "nothing happens to it before a save";

  PlayerProfile::SetSoftCurrency(7);
  AppEvents::RaisePause(true);
  EXPECT_EQ(ReadFile(folder_ / "Data" / "PlayerData.dat.damaged"), damaged);
  EXPECT_EQ(
      log_.Count(LogLevel::Warning, "PlayerProfile:: Moved the damaged player data file to " +
                                        (folder_ / "Data" / "PlayerData.dat.damaged").string()),
      1);
  EXPECT_EQ(SavedRecord().SoftCurrency, 7);
  // A second move would put the healthy file with 7 coins over the damaged copy, so another save
  // in a new frame must leave that copy alone.
  NextFrame();
  AppEvents::RaisePause(true);
  EXPECT_EQ(ReadFile(folder_ / "Data" / "PlayerData.dat.damaged"), damaged) << "moved only once";
}

TEST_F(PlayerProfileTest, AFileAtTheOldJoinedPathIsReadOnceAndSavedToTheNewPath) {
  // The names are joined without a separator: a folder "/tmp/x" gives "/tmp/xDataPlayerData.dat",
  // which lies beside the folder and not in it.
  std::filesystem::path legacy = folder_.string() + "DataPlayerData.dat";
  WriteFile(legacy, ProfileSamples::ReadReferenceFile("midgame.dat"));
  PlayerProfile::Init();
  EXPECT_FALSE(PlayerProfile::IsFirstLaunch());
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 123456);
  AppEvents::RaisePause(true);
  EXPECT_TRUE(SavedRecord() == ProfileSamples::MidGame());
  // The destructor removes only what is inside the folder, so this file has to go by hand.
  std::filesystem::remove(legacy);
}

TEST_F(PlayerProfileTest, AFailedSaveWarnsAndTheNextPauseTriesAgain) {
  testing_disk::SimulatedDisk disk;
  PlayerProfile::UseFileSystem(disk);
  PlayerProfile::Init();
  // Counting from the operations so far keeps the failure on the same step of the save, whatever
  // Init did before.
  disk.FailAt(disk.Operations() + 2, "No space left on device");  // the write of the first save
  AppEvents::RaisePause(true);
  EXPECT_EQ(log_.Count(LogLevel::Warning,
                       "PlayerProfile:: Failed to save player data: No space left on device"),
            1);
  // After a failed save no file may show under the final name.
  EXPECT_EQ(disk.Visible().count(ProfilePath().string()), 0u);
  // In a new frame the per-frame limit can't be what stops the retry.
  NextFrame();
  AppEvents::RaisePause(true);
  EXPECT_EQ(disk.Visible().count(ProfilePath().string()), 1u);
}

// The machine's file system, except that reading fails as it does without permission.
class UnreadableFiles final : public engine::services::FileSystem {
 public:
  engine::services::FileSystem& real = engine::services::RealFileSystem();
  bool Exists(const std::filesystem::path& path) override { return real.Exists(path); }
  engine::services::ReadStatus ReadFile(const std::filesystem::path& path, std::size_t,
                                        Bytes&) override {
    return {engine::services::ReadOutcome::Failed,
            "could not open " + path.string() + ": Permission denied"};
  }
  engine::services::IoStatus CreateDirectories(const std::filesystem::path& path) override {
    return real.CreateDirectories(path);
  }
  engine::services::IoStatus OpenForWrite(const std::filesystem::path& path,
                                          Handle& handle) override {
    return real.OpenForWrite(path, handle);
  }
  engine::services::IoStatus Write(Handle handle, std::span<const std::uint8_t> bytes) override {
    return real.Write(handle, bytes);
  }
  engine::services::IoStatus Sync(Handle handle) override { return real.Sync(handle); }
  engine::services::IoStatus Close(Handle handle) override { return real.Close(handle); }
  engine::services::IoStatus Rename(const std::filesystem::path& from,
                                    const std::filesystem::path& to) override {
    return real.Rename(from, to);
  }
  engine::services::IoStatus SyncDirectory(const std::filesystem::path& path) override {
    return real.SyncDirectory(path);
  }
  engine::services::IoStatus Remove(const std::filesystem::path& path) override {
    return real.Remove(path);
  }
};

// What stands at the profile's path -> what the game says, what becomes of it, whether the
// session's progress is saved.
TEST_F(PlayerProfileTest, WhatStandsAtTheProfilePathDecidesWhatIsKeptAndSaved) {
  namespace fs = std::filesystem;
  enum class Fate { Loaded, KeptAsItIs, MovedAside };
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> put;
    const char* says;
    Fate fate;
    bool unreadable = false;
  };
  const Bytes midgame = ProfileSamples::ReadReferenceFile("midgame.dat");
  const Case cases[] = {
      {"regular", [&](const fs::path& p) { WriteFile(p, midgame); }, nullptr, Fate::Loaded},
      {"directory", [](const fs::path& p) { fs::create_directories(p / "inside"); },
       "is a directory, not a regular file; it is left as it is", Fate::KeptAsItIs},
      {"pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
       "is a named pipe, not a regular file", Fate::KeptAsItIs},
      {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "is a character device, not a regular file", Fate::KeptAsItIs},
      {"too large",
       [](const fs::path& p) {
         WriteFile(p, {1});
         fs::resize_file(p, Profile::MaxPlayerDataBytes() + 1);
       },
       "bytes, more than the limit of", Fate::MovedAside},
      {"unreadable", [&](const fs::path& p) { WriteFile(p, midgame); },
       "Permission denied; it is left as it is", Fate::KeptAsItIs, true},
      {"damaged",
       [](const fs::path& p) {
         WriteFile(p, {0, 1, 0, 0});
       },
       "Using new instance", Fate::MovedAside},
  };
  const fs::path aside = folder_ / "Data" / "PlayerData.dat.damaged";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_ / "Data");
    fs::create_directories(folder_ / "Data");
    c.put(ProfilePath());
    const fs::file_status before = fs::symlink_status(ProfilePath());
    UnreadableFiles unreadable;
    if (c.unreadable) PlayerProfile::UseFileSystem(unreadable);
    log_.Clear();
    PlayerProfile::Init();
    EXPECT_EQ(PlayerProfile::SoftCurrency(), c.fate == Fate::Loaded ? 123456 : 0);
    PlayerProfile::SetSoftCurrency(7);
    AppEvents::RaisePause(true);
    NextFrame();
    AppEvents::RaisePause(true);
    PlayerProfile::UseFileSystem(engine::services::RealFileSystem());

    if (c.says != nullptr) {
      EXPECT_EQ(log_.Count(LogLevel::Warning, c.says), 1) << "said once";
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
    EXPECT_FALSE(fs::exists(ProfilePath().string() + ".tmp"));
    if (c.fate == Fate::KeptAsItIs) {
      EXPECT_EQ(fs::symlink_status(ProfilePath()).type(), before.type());
      if (c.unreadable) {
        EXPECT_EQ(ReadFile(ProfilePath()), midgame);
      }
      EXPECT_FALSE(fs::exists(aside));
    } else {
      EXPECT_EQ(SavedRecord().SoftCurrency, 7);
      EXPECT_EQ(fs::exists(aside), c.fate == Fate::MovedAside);
    }
  }
}

// As the game boots: the start-up hook runs before the world exists.
TEST(PlayerProfileStartup, SavesOncePerFrameInABootedApp) {
  engine::ScopedLogCapture log;
  testing_disk::SimulatedDisk disk;
  engine::services::DataFolder::Override("/profile");
  // Both overrides must stand before Boot, since the hook runs Init during it and Init looks for
  // the record at once.
  PlayerProfile::UseFileSystem(disk);
  engine::app::StartupHooks hooks;
  hooks.beforeFirstSceneLoad.emplace_back(&PlayerProfile::Init);
  engine::app::App app({}, hooks);
  app.Boot();
  app.Frame(kFrame);
  AppEvents::RaisePause(true);
  const int oneSave = disk.Operations();
  ASSERT_GT(oneSave, 0);
  // Still the frame of the pause above, so this must add no operations; the pause after the next
  // frame must.
  AppEvents::RaiseFocus(false);
  app.Frame(kFrame);
  AppEvents::RaisePause(true);
  EXPECT_EQ(disk.Operations(), 2 * oneSave);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(disk.Visible().count("/profile/Data/PlayerData.dat"), 1u);
  // No fixture cleans up here, and the disk ends with this test, so the profile must not be left
  // pointing at it.
  engine::services::DataFolder::ClearOverride();
  PlayerProfile::UseFileSystem(engine::services::RealFileSystem());
}

}  // namespace

#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/listener.h"
#include "engine/services/app_events.h"
#include "engine/services/data_folder.h"
#include "engine/services/exit_request.h"
#include "engine/services/folder_lock.h"
#include "engine/services/haptics.h"
#include "engine/services/pause_schedule.h"
#include "engine/services/safe_save.h"

namespace {

using engine::services::DataFolder;

// An absolute data directory wins. A relative, null or empty one falls back to the home directory,
// and with neither usable the folder lies under the current directory.
TEST(DataFolder, FollowsTheEnvironmentUnlessOverridden) {
  EXPECT_EQ(DataFolder::FromEnvironment("/x/data", "/home/p"), "/x/data/spellpath");
  EXPECT_EQ(DataFolder::FromEnvironment("relative", "/home/p"), "/home/p/.local/share/spellpath");
  EXPECT_EQ(DataFolder::FromEnvironment(nullptr, "/home/p"), "/home/p/.local/share/spellpath");
  EXPECT_EQ(DataFolder::FromEnvironment("", ""),
            std::filesystem::current_path() / "spellpath-data");
  DataFolder::Override("/tmp/elsewhere");
  EXPECT_EQ(DataFolder::Persistent(), "/tmp/elsewhere");
  // The override is global and would redirect tests that run later.
  DataFolder::ClearOverride();
  EXPECT_NE(DataFolder::Persistent(), "/tmp/elsewhere");
}

TEST(Haptics, CountsPulsesOnlyWhileEnabled) {
  using engine::services::Haptics;
  // The counter is shared by the whole process, so it starts from zero here. Of the three pulses
  // below, the middle one falls into the disabled stretch and is not counted.
  Haptics::ResetPulseCount();
  Haptics::MediumPulse();
  Haptics::SetDisabled(true);
  Haptics::MediumPulse();
  EXPECT_TRUE(Haptics::Disabled());
  Haptics::SetDisabled(false);
  Haptics::MediumPulse();
  EXPECT_EQ(Haptics::PulseCount(), 2);
}

TEST(AudioListener, KeepsTheVolumeInRange) {
  engine::audio::Listener::SetVolume(0.0f);
  EXPECT_EQ(engine::audio::Listener::Volume(), 0.0f);
  // Above the range, so it is cut to 1; that also ends the test at full volume instead of silence.
  engine::audio::Listener::SetVolume(3.0f);
  EXPECT_EQ(engine::audio::Listener::Volume(), 1.0f);
}

TEST(PauseSchedule, PausesEveryNFramesAndResumes) {
  std::vector<bool> heard;
  auto subscription =
      engine::services::AppEvents::PauseChanged.Subscribe([&](bool p) { heard.push_back(p); });
  // With a period of 3, seven frames hold two pauses, each followed by its resume.
  engine::services::PauseSchedule schedule(3);
  for (int frame = 0; frame < 7; ++frame)
    schedule.FrameDone();
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
  // A period of 0 means no pauses. The subscription is still listening, so the unchanged count of
  // 4 proves it.
  engine::services::PauseSchedule never(0);
  for (int frame = 0; frame < 7; ++frame)
    never.FrameDone();
  EXPECT_EQ(heard.size(), 4u);
}

TEST(ExitRequest, TerminationSignalsAskForAnOrderlyExit) {
  using engine::services::ExitRequest;
  ExitRequest::InstallSignalHandlers();
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    ExitRequest::Clear();
    std::raise(signal);
    EXPECT_TRUE(ExitRequest::Requested()) << "signal " << signal;
  }
  ExitRequest::Clear();
}

TEST(SafeSave, WritesThroughTheRealFileSystem) {
  auto folder = std::filesystem::temp_directory_path() / "spellpath_safe_save_test";
  // Removes leftovers of an earlier run. It also means that the Data folder does not exist, so the
  // save has to create it.
  std::filesystem::remove_all(folder);
  auto path = folder / "Data" / "PlayerData.dat";
  std::vector<std::uint8_t> bytes = {1, 2, 3, 4};
  auto status =
      engine::services::SaveFileAtomically(engine::services::RealFileSystem(), path, bytes);
  ASSERT_TRUE(status) << status.error;
  std::ifstream file(path, std::ios::binary);
  EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}), bytes);
  EXPECT_FALSE(std::filesystem::exists(folder / "Data" / "PlayerData.dat.tmp"));

  // A non-empty folder now occupies the temporary file's name, so the file cannot be opened there
  // and the save must fail with an error naming that path.
  std::filesystem::create_directories(folder / "Data" / "PlayerData.dat.tmp" / "blocked");
  status = engine::services::SaveFileAtomically(engine::services::RealFileSystem(), path, {});
  EXPECT_FALSE(status);
  EXPECT_NE(status.error.find("PlayerData.dat.tmp"), std::string::npos) << status.error;
  std::filesystem::remove_all(folder);
}

TEST(FolderLock, OneHolderAtATimeEvenInOneProcessAndItsIdIsKnown) {
  using engine::services::FolderLock;
  const auto folder =
      std::filesystem::temp_directory_path() / ("spellpath_lock_test_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  {
    auto first = FolderLock::Acquire(folder / "made");
    ASSERT_TRUE(first.lock) << first.error;
    auto second = FolderLock::Acquire(folder / "made");
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.heldElsewhere);
    EXPECT_EQ(second.holder, getpid());
    EXPECT_NE(second.error.find("is in use by another game (process " + std::to_string(getpid())),
              std::string::npos)
        << second.error;
  }
  // Released with its holder; the file stays for the next one.
  EXPECT_TRUE(std::filesystem::exists(folder / "made" / FolderLock::FileName));
  EXPECT_TRUE(FolderLock::Acquire(folder / "made").lock);
  std::filesystem::remove_all(folder);
}

}  // namespace

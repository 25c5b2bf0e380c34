#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/services/safe_save.h"
#include "tests/engine/services/simulated_disk.h"

namespace {

using engine::services::FileSystem;
using engine::services::IoStatus;
using testing_disk::Bytes;
using testing_disk::SimulatedDisk;

const std::string kPath = "/data/Data/PlayerData.dat";

using Saver = std::function<IoStatus(FileSystem&, const std::string&, const Bytes&)>;

IoStatus AtomicSave(FileSystem& fs, const std::string& path, const Bytes& bytes) {
  return engine::services::SaveFileAtomically(fs, path, bytes);
}

// Rewriting the file in place, as a save must not: create or truncate, write, close.
IoStatus InPlaceSave(FileSystem& fs, const std::string& path, const Bytes& bytes) {
  FileSystem::Handle handle = -1;
  if (IoStatus status = fs.OpenForWrite(path, handle); !status) return status;
  IoStatus status = fs.Write(handle, bytes);
  fs.Close(handle);
  return status;
}

struct Outcome {
  int crashPoints = 0;
  int statesChecked = 0;
  int statesLost = 0;  // neither the old record nor the new one came back
};

// Stops the save at every operation in turn; for each stop, checks every state the disk may
// come back in. A save that returned success must come back new in every state.
Outcome CrashEverywhere(const Saver& save) {
  const Bytes oldRecord(700, 0x11);
  const Bytes newRecord(900, 0x22);
  Outcome outcome;
  for (int stop = 0;; ++stop) {
    SimulatedDisk disk;
    disk.Put(kPath, oldRecord);
    disk.CrashAt(stop);
    IoStatus status = save(disk, kPath, newRecord);
    bool finished = disk.Operations() <= stop;
    ++outcome.crashPoints;
    for (const auto& state : disk.AfterPowerLoss()) {
      ++outcome.statesChecked;
      auto file = state.find(kPath);
      bool isOld = file != state.end() && file->second == oldRecord;
      bool isNew = file != state.end() && file->second == newRecord;
      if (status ? !isNew : !(isOld || isNew)) ++outcome.statesLost;
    }
    if (finished) break;
  }
  return outcome;
}

TEST(CrashSafety, EveryCrashDuringASaveLeavesTheOldOrTheNewFile) {
  Outcome outcome = CrashEverywhere(AtomicSave);
  EXPECT_GE(outcome.crashPoints, 7);
  EXPECT_GT(outcome.statesChecked, outcome.crashPoints);
  EXPECT_EQ(outcome.statesLost, 0);
}

TEST(CrashSafety, TheHarnessCatchesARewriteInPlace) {
  Outcome outcome = CrashEverywhere(InPlaceSave);
  EXPECT_GT(outcome.statesLost, 0);
}

TEST(CrashSafety, AFailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const Bytes oldRecord(64, 0x11);
  const Bytes newRecord(80, 0x22);
  SimulatedDisk probe;
  probe.Put(kPath, oldRecord);
  ASSERT_TRUE(AtomicSave(probe, kPath, newRecord));
  const int operations = probe.Operations();
  for (int failing = 0; failing < operations; ++failing) {
    SimulatedDisk disk;
    disk.Put(kPath, oldRecord);
    disk.FailAt(failing, "No space left on device");
    IoStatus status = AtomicSave(disk, kPath, newRecord);
    ASSERT_FALSE(status) << "operation " << failing;
    EXPECT_EQ(status.error, "No space left on device");
    auto visible = disk.Visible();
    EXPECT_EQ(visible.count(kPath + ".tmp"), 0u) << "operation " << failing;
    // Only the last step, flushing the folder, comes after the new file took the old one's place.
    EXPECT_EQ(visible.at(kPath), failing == operations - 1 ? newRecord : oldRecord)
        << "operation " << failing;
  }
}

}  // namespace

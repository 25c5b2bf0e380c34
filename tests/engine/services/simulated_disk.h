#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/file_system.h"

namespace testing_disk {

using Bytes = std::vector<std::uint8_t>;
using DiskState = std::map<std::string, Bytes>;

// A disk in memory that behaves as a real one does in a power loss: file data written since the
// file's last sync, and folder changes (new names, renames, removals) since the folder's last
// sync, may or may not have reached it. Writes that had not may be lost, garbled or torn;
// folder changes reach it in the order they were made, so some first ones of them did.
class SimulatedDisk final : public engine::services::FileSystem {
 public:
  // A file that is already safely on the disk.
  void Put(const std::string& path, Bytes bytes);
  // Every operation from the `count`-th on (counting from 0) fails, as if the power went then.
  void CrashAt(int count) { crashAt_ = count; }
  // The `index`-th operation fails with `message`; later ones work again.
  void FailAt(int index, std::string message) {
    failAt_ = index;
    failMessage_ = std::move(message);
  }
  // Operations that change the disk (syncs included), asked for so far.
  int Operations() const { return operations_; }

  // The files as the running program sees them.
  DiskState Visible() const;
  // Every state the disk may be found in after the power went.
  std::vector<DiskState> AfterPowerLoss() const;

  bool Exists(const std::filesystem::path& path) override;
  engine::services::ReadStatus ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                                        Bytes& out) override;
  engine::services::IoStatus CreateDirectories(const std::filesystem::path& path) override;
  engine::services::IoStatus OpenForWrite(const std::filesystem::path& path,
                                          Handle& handle) override;
  engine::services::IoStatus Write(Handle handle, std::span<const std::uint8_t> bytes) override;
  engine::services::IoStatus Sync(Handle handle) override;
  engine::services::IoStatus Close(Handle handle) override;
  engine::services::IoStatus Rename(const std::filesystem::path& from,
                                    const std::filesystem::path& to) override;
  engine::services::IoStatus SyncDirectory(const std::filesystem::path& path) override;
  engine::services::IoStatus Remove(const std::filesystem::path& path) override;

 private:
  enum class Fate { Done, Lost, Garbled, Torn };
  struct DataOp {
    bool truncate = false;
    std::size_t offset = 0;
    Bytes bytes;
  };
  struct Inode {
    Bytes durable;
    std::vector<DataOp> pending;
  };
  struct FolderOp {
    enum class Kind { Link, Rename, Unlink } kind;
    std::string name;
    std::string target;  // Rename: the new name
    int inode = -1;      // Link
  };

  // Counts the operation; false when it must fail (the reason in `status`).
  bool Begin(engine::services::IoStatus& status);
  static void Apply(Bytes& content, const DataOp& op, Fate fate);
  static void ApplyFolder(std::map<std::string, int>& names, const FolderOp& op);
  std::map<std::string, int> VisibleNames() const;

  std::vector<Inode> inodes_;
  std::map<std::string, int> durableNames_;
  std::vector<FolderOp> pendingFolder_;
  std::map<Handle, std::pair<int, std::size_t>> open_;  // handle -> inode, write position
  Handle nextHandle_ = 3;
  int operations_ = 0;
  int crashAt_ = -1;
  int failAt_ = -1;
  std::string failMessage_;
};

}  // namespace testing_disk

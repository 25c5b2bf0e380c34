#pragma once

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::services {

// An advisory lock on a folder, held for as long as the object lives: one game per data folder,
// so that two never write the same profile. The lock is on "<folder>/spellpath.lock", which
// also holds the holder's process id, for the message of a second game; the system drops the
// lock when the process ends, however it ends. A second lock on the folder fails even in the
// same process.
struct FolderLockResult;

class FolderLock {
 public:
  static constexpr const char* FileName = "spellpath.lock";

  // Takes the lock without waiting, creating the folder if needed.
  static FolderLockResult Acquire(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int file) : file_(file) {}
  int file_ = -1;
};

struct FolderLockResult {
  std::optional<FolderLock> lock;
  // Another process holds it (its id when the system tells it).
  bool heldElsewhere = false;
  std::optional<pid_t> holder;
  // What went wrong when there is no lock.
  std::string error;
};

}  // namespace engine::services

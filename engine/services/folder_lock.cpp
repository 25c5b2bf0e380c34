#include "engine/services/folder_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine::services {

namespace {

std::string Failed(const std::string& what, const std::filesystem::path& path, int error) {
  return what + " " + path.string() + ": " + std::strerror(error);
}

struct flock WholeFile(short type) {
  struct flock region {};
  region.l_type = type;
  region.l_whence = SEEK_SET;
  region.l_start = 0;
  region.l_len = 0;
  return region;
}

// Leaves our process id in the file for whoever looks; the lock itself does not depend on it.
void WriteHolder(int file) {
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(file, 0) != 0) return;
  (void)!::pwrite(file, pid.data(), pid.size(), 0);
}

// The process id the holder left in the file, if it is there yet.
std::optional<pid_t> ReadHolder(int file) {
  char text[32] = {};
  const ssize_t got = ::pread(file, text, sizeof text - 1, 0);
  if (got <= 0) return std::nullopt;
  const long pid = std::strtol(text, nullptr, 10);
  if (pid <= 0) return std::nullopt;
  return static_cast<pid_t>(pid);
}

}  // namespace

FolderLockResult FolderLock::Acquire(const std::filesystem::path& folder) {
  FolderLockResult result;
  std::error_code created;
  std::filesystem::create_directories(folder, created);
  if (created) {
    result.error = "could not create the folder " + folder.string() + ": " + created.message();
    return result;
  }
  const std::filesystem::path path = folder / FileName;
  const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (file < 0) {
    result.error = Failed("could not open the lock file", path, errno);
    return result;
  }
  // An open-file lock, not a process's record lock: a second lock taken in the same process fails
  // too, and closing some other descriptor of the file does not drop it.
  struct flock region = WholeFile(F_WRLCK);
  if (::fcntl(file, F_OFD_SETLK, &region) == 0) {
    WriteHolder(file);
    result.lock.emplace(FolderLock(file));
    return result;
  }
  const int error = errno;
  if (error == EAGAIN || error == EACCES) {
    result.heldElsewhere = true;
    result.holder = ReadHolder(file);
    result.error = folder.string() + " is in use by another game" +
                   (result.holder ? " (process " + std::to_string(*result.holder) + ")" : "");
  } else {
    result.error = Failed("could not lock", path, error);
  }
  ::close(file);
  return result;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : file_(std::exchange(other.file_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (file_ >= 0) ::close(file_);
    file_ = std::exchange(other.file_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  // Closing drops the lock; the file stays, so that the next game finds it in place.
  if (file_ >= 0) ::close(file_);
}

}  // namespace engine::services

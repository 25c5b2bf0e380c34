#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine::services {

// The outcome of one file operation: empty on success, else what failed and why.
struct IoStatus {
  std::string error;

  static IoStatus Ok() { return {}; }
  explicit operator bool() const { return error.empty(); }
};

// What reading a whole file found. Only `Read` fills the bytes; the others say in `error` what
// stands at the path and why it was not read.
enum class ReadOutcome {
  Read,
  // Nothing at the path.
  Missing,
  // A directory, pipe, device, socket or other non-regular file (or a link to one).
  NotRegular,
  // A regular file larger than the reader's limit; none of it was read.
  TooLarge,
  // It could not be opened or read (permissions, I/O errors).
  Failed,
};

struct ReadStatus {
  ReadOutcome outcome = ReadOutcome::Read;
  std::string error;

  explicit operator bool() const { return outcome == ReadOutcome::Read; }
};

// The file operations saving and loading need, behind one seam, so that tests can fail them or
// stop them as a crash would.
class FileSystem {
 public:
  using Handle = int;

  virtual ~FileSystem() = default;

  virtual bool Exists(const std::filesystem::path& path) = 0;
  // Reads the regular file at `path` whole, at most `maxBytes` of it. Anything else standing at
  // the path is not opened for reading (a pipe or a device could block or never end).
  virtual ReadStatus ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                              std::vector<std::uint8_t>& out) = 0;
  virtual IoStatus CreateDirectories(const std::filesystem::path& path) = 0;
  // Creates or truncates the regular file for writing; a link or pipe at the path fails.
  virtual IoStatus OpenForWrite(const std::filesystem::path& path, Handle& handle) = 0;
  virtual IoStatus Write(Handle handle, std::span<const std::uint8_t> bytes) = 0;
  // Flushes the file's data to the disk.
  virtual IoStatus Sync(Handle handle) = 0;
  virtual IoStatus Close(Handle handle) = 0;
  // Replaces `to` with `from` in one step.
  virtual IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Flushes the folder's entries (new names, renames) to the disk.
  virtual IoStatus SyncDirectory(const std::filesystem::path& path) = 0;
  virtual IoStatus Remove(const std::filesystem::path& path) = 0;
};

// The machine's own file system (POSIX calls).
FileSystem& RealFileSystem();

}  // namespace engine::services

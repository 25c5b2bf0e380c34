#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/em_asm.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/services/file_system.h"

namespace engine::services {

namespace {

IoStatus Failure(std::string_view what, const std::filesystem::path& path, int error) {
  return {std::string(what) + " " + path.string() + ": " + std::strerror(error)};
}

IoStatus Failure(std::string_view what, int error) {
  return {std::string(what) + ": " + std::strerror(error)};
}

std::string_view KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

ReadStatus NotRegular(const std::filesystem::path& path, mode_t mode) {
  return {ReadOutcome::NotRegular,
          path.string() + " is " + std::string(KindOf(mode)) + ", not a regular file"};
}

ReadStatus ReadOpenFile(int file, const std::filesystem::path& path, std::size_t maxBytes,
                        std::vector<std::uint8_t>& out) {
  struct stat info {};
  if (::fstat(file, &info) != 0) {
    return {ReadOutcome::Failed, Failure("could not look at", path, errno).error};
  }
  if (!S_ISREG(info.st_mode)) return NotRegular(path, info.st_mode);
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > maxBytes) {
    return {ReadOutcome::TooLarge, path.string() + " holds " + std::to_string(size) +
                                       " bytes, more than the limit of " +
                                       std::to_string(maxBytes)};
  }
  // The size is a hint (the file may change under us): read up to one byte past the limit to
  // notice a file that grew.
  out.assign(static_cast<std::size_t>(size), 0);
  std::size_t done = 0;
  while (true) {
    if (done == out.size()) {
      if (out.size() > maxBytes) break;
      out.resize(std::min(out.size() + 4096, maxBytes + 1));
    }
    ssize_t got = ::read(file, out.data() + done, out.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      out.clear();
      return {ReadOutcome::Failed, Failure("could not read", path, errno).error};
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  out.resize(done);
  if (done > maxBytes) {
    out.clear();
    return {ReadOutcome::TooLarge, path.string() + " grew past the limit of " +
                                       std::to_string(maxBytes) + " bytes while it was read"};
  }
  return {};
}

class PosixFileSystem final : public FileSystem {
 public:
  bool Exists(const std::filesystem::path& path) override {
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined counts as absent.
    return std::filesystem::exists(path, error);
  }

  ReadStatus ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                      std::vector<std::uint8_t>& out) override {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
      if (errno == ENOENT)
        return {ReadOutcome::Missing, Failure("could not open", path, errno).error};
      return {ReadOutcome::Failed, Failure("could not look at", path, errno).error};
    }
    if (!S_ISREG(info.st_mode)) return NotRegular(path, info.st_mode);
    // Non-blocking, so that a pipe swapped in after the look above cannot hold the game up.
    int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) return {ReadOutcome::Failed, Failure("could not open", path, errno).error};
    ReadStatus status = ReadOpenFile(file, path, maxBytes, out);
    ::close(file);
    return status;
  }

  IoStatus CreateDirectories(const std::filesystem::path& path) override {
    std::error_code error;
    // Folders that already exist are not an error.
    std::filesystem::create_directories(path, error);
    if (error) return {"could not create the folder " + path.string() + ": " + error.message()};
    return IoStatus::Ok();
  }

  IoStatus OpenForWrite(const std::filesystem::path& path, Handle& handle) override {
    handle = ::open(path.c_str(),
                    O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (handle < 0) return Failure("could not create", path, errno);
    return IoStatus::Ok();
  }

  IoStatus Write(Handle handle, std::span<const std::uint8_t> bytes) override {
    // One call may take fewer bytes than asked, so the loop goes on with the rest: if 4 of 10 are
    // written, the next call gets the last 6. An empty span succeeds without a call.
    while (!bytes.empty()) {
      ssize_t written = ::write(handle, bytes.data(), bytes.size());
      if (written < 0) {
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (errno == EINTR) continue;
        return Failure("could not write", errno);
      }
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return IoStatus::Ok();
  }

  IoStatus Sync(Handle handle) override {
    // A finished write may still sit in the system's cache; fsync waits until it has been passed
    // to the disk.
    if (::fsync(handle) != 0) return Failure("could not flush the file to disk", errno);
    return IoStatus::Ok();
  }

  IoStatus Close(Handle handle) override {
    if (::close(handle) != 0) return Failure("could not close the file", errno);
    return IoStatus::Ok();
  }

  IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    // An existing target is replaced atomically, but both paths must be on the same file system.
    if (::rename(from.c_str(), to.c_str()) != 0) {
      return Failure("could not rename " + from.string() + " to", to, errno);
    }
    return IoStatus::Ok();
  }

  IoStatus SyncDirectory(const std::filesystem::path& path) override {
    int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return Failure("could not open the folder", path, errno);
    int result = ::fsync(folder);
    int error = errno;
    ::close(folder);
    if (result != 0) return Failure("could not flush the folder", path, error);
#ifdef __EMSCRIPTEN__
    // In a browser the files live in memory; the page stores them in its persistent storage
    // (IndexedDB), which a reload reads back.
    EM_ASM({
      if (Module.spellpathStore) Module.spellpathStore();
    });
#endif
    return IoStatus::Ok();
  }

  IoStatus Remove(const std::filesystem::path& path) override {
    // A file that is already missing is reported as a failure.
    if (::unlink(path.c_str()) != 0) return Failure("could not remove", path, errno);
    return IoStatus::Ok();
  }
};

}  // namespace

FileSystem& RealFileSystem() {
  static PosixFileSystem fileSystem;
  return fileSystem;
}

}  // namespace engine::services

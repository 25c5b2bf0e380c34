/*
 * Implements the file operations with POSIX calls, and with the standard library for existence
 * checks, reading and folder creation. Failures come back as an IoStatus whose text joins the
 * step, the path where it is known, and the system's reason. Handles are plain file descriptors
 * that the caller must close; the object itself keeps no state.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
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

class PosixFileSystem final : public FileSystem {
 public:
  bool Exists(const std::filesystem::path& path) override {
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined counts as absent.
    return std::filesystem::exists(path, error);
  }

  IoStatus ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out) override {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Failure("could not open", path, errno);
    // Replaces whatever `out` held; an empty file leaves it empty and is a success.
    out.assign(std::istreambuf_iterator<char>(file), {});
    if (file.bad()) return Failure("could not read", path, errno);
    return IoStatus::Ok();
  }

  IoStatus CreateDirectories(const std::filesystem::path& path) override {
    std::error_code error;
    // Folders that already exist are not an error.
    std::filesystem::create_directories(path, error);
    if (error) return {"could not create the folder " + path.string() + ": " + error.message()};
    return IoStatus::Ok();
  }

  IoStatus OpenForWrite(const std::filesystem::path& path, Handle& handle) override {
    // O_CLOEXEC keeps the descriptor out of programs started by exec. The process's umask may
    // narrow the 0644 mode.
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
    // Saved before close, which may overwrite errno.
    int error = errno;
    ::close(folder);
    if (result != 0) return Failure("could not flush the folder", path, error);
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

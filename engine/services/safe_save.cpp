/*
 * Chains the steps of a save through one status: the first error is kept and the steps after it
 * are skipped, apart from closing and removing the temporary file.
 */
#include "engine/services/safe_save.h"

namespace engine::services {

IoStatus SaveFileAtomically(FileSystem& fileSystem, const std::filesystem::path& path,
                            std::span<const std::uint8_t> bytes) {
  std::filesystem::path folder = path.parent_path();
  // A bare file name has an empty parent, and the folder steps need a real path.
  if (folder.empty()) folder = ".";
  if (IoStatus status = fileSystem.CreateDirectories(folder); !status) return status;

  std::filesystem::path temporary = path;
  temporary += ".tmp";
  FileSystem::Handle handle = -1;
  if (IoStatus status = fileSystem.OpenForWrite(temporary, handle); !status) return status;
  IoStatus status = fileSystem.Write(handle, bytes);
  if (status) status = fileSystem.Sync(handle);
  // Closes even after a failed write, so the descriptor is not leaked; an earlier error takes
  // precedence over this one.
  IoStatus closed = fileSystem.Close(handle);
  if (status) status = closed;
  if (status) status = fileSystem.Rename(temporary, path);
  if (!status) {
    // The result is ignored so that the caller sees the original error.
    fileSystem.Remove(temporary);
    return status;
  }
  return fileSystem.SyncDirectory(folder);
}

}  // namespace engine::services

#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/services/file_system.h"

namespace engine::services {

// Replaces the file at `path` with `bytes` so that a crash or power loss at any moment leaves
// either the old file or the new one, whole: the bytes go to "<name>.tmp" in the same folder,
// are flushed to disk, renamed over the file, and the folder is flushed. The folder is created
// if missing. On failure the temporary file is removed and, unless the failure came after the
// rename, the old file is untouched.
IoStatus SaveFileAtomically(FileSystem& fileSystem, const std::filesystem::path& path,
                            std::span<const std::uint8_t> bytes);

}  // namespace engine::services

#pragma once

namespace engine::meshcut {

// Registers blades and cuttable renderers with the content loader.
void RegisterContentTypes();

}  // namespace engine::meshcut

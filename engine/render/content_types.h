#pragma once

namespace engine::render {

// Registers the renderers, particle systems, cameras and the material and texture assets with
// the content loader.
void RegisterContentTypes();

}  // namespace engine::render

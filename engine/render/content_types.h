#pragma once

namespace engine::render {

// Registers the renderers, particle systems, cameras, lights and the material, texture and model
// assets with the content loader.
void RegisterContentTypes();

}  // namespace engine::render

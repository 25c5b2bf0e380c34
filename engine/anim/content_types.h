#pragma once

namespace engine::anim {

// Registers the animator and its controller assets with the content loader.
void RegisterContentTypes();

}  // namespace engine::anim

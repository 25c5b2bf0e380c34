#pragma once

namespace engine::physics {

// Registers the colliders, rigid bodies, joints and the physics assets with the content loader.
void RegisterContentTypes();

}  // namespace engine::physics

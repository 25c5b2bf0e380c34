#pragma once

namespace engine::render::gl::shaders {

// Instanced meshes: lit by the sun and the ambient light, with emission, dissolve and fog.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Lines, trails, particles and world sprites: coloured, textured, unlit, with fog.
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
// The sky behind everything: a gradient by the height of the view direction.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::render::gl::shaders

#pragma once

#include <string>

// The scene's shaders. Colours come in as authored (sRGB) and are made linear; everything is lit
// and blended in linear light into a floating-point picture, with what glows (emission, added
// light) into a second one; the picture is tone-mapped and gamma-encoded at the end.
namespace engine::render::gl::shaders {

// Instanced meshes: lit by the sun in a few soft bands, with its shadow, the sky and ground
// ambient, a rim light on characters, emission, dissolve and fog.
extern const std::string kMeshVertex;
extern const std::string kMeshFragment;
// The sun's shadow map: instanced meshes' depth as the sun sees them.
extern const std::string kShadowVertex;
extern const std::string kShadowFragment;
// Outlines: the back of each outlined mesh pushed out a few pixels, in a dark shade of its colour.
extern const std::string kOutlineVertex;
extern const std::string kOutlineFragment;
// Lines, trails, particles and world sprites: coloured, textured, unlit, with fog.
extern const std::string kEffectVertex;
extern const std::string kEffectFragment;
// The sky behind everything: a gradient by the height of the view direction.
extern const std::string kSkyVertex;
extern const std::string kSkyFragment;
// Full-screen passes: bloom's halving and doubling of the glow, and the final picture.
extern const std::string kScreenVertex;
extern const std::string kBloomDownFragment;
extern const std::string kBloomUpFragment;
extern const std::string kCompositeFragment;

}  // namespace engine::render::gl::shaders

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/gl/surface.h"
#include "engine/render/mesh.h"

namespace engine::render {
class Texture;
}

namespace engine::render::gl {

// One copy of a mesh, as the instanced mesh shader reads it.
struct MeshInstance {
  Matrix4 model{1.0f};
  Vector4 color{1.0f};
  Vector4 emission{0.0f};
  Vector4 params{0.0f};  // gloss, dissolve, unlit (0 or 1), glow
  Vector4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};
  // The rounding of a box's edges in metres, receives shadows (0 or 1), rim light and outline
  // strengths.
  Vector4 look{0.0f};
};

// Meshes are numbered: the primitives first (see Primitive), in their order, each in its levels
// of detail (see MeshIndex); then the frame's meshes of renderers' own (`DrawList::ownMeshes`),
// from `kMeshCount` on.
struct MeshDraw {
  int mesh = 0;
  const Texture* texture = nullptr;
  BlendMode blend = BlendMode::Opaque;
  float depth = 0.0f;  // distance in front of the camera
  MeshInstance instance;
};

struct EffectVertex {
  Vector3 position{0.0f};
  Vector2 uv{0.0f};
  Vector4 color{1.0f};
};

// A run of effect triangles (lines, trails, particles, world sprites) drawn with one texture:
// `texture`, or the soft round dot of particles when `softDot` is set, or plain white.
struct EffectDraw {
  const Texture* texture = nullptr;
  bool softDot = false;
  BlendMode blend = BlendMode::Transparent;
  float glow = 0.0f;  // how much of its colour blooms
  float depth = 0.0f;
  std::uint32_t first = 0;  // vertex
  std::uint32_t count = 0;
};

// The sun's shadow map of the frame: what it sees, from where (world to its clip space).
struct ShadowSetup {
  bool enabled = false;
  Matrix4 viewProjection{1.0f};
  float strength = 0.0f;
  float distance = 0.0f;   // from the camera, where shadows fade out
  float texelSize = 0.0f;  // metres a shadow map texel covers
};

// The camera, the light and the sky of the frame. Colours are as authored (sRGB); the drawing
// makes them linear.
struct ViewSetup {
  Matrix4 view{1.0f};
  Matrix4 projection{1.0f};
  Vector3 cameraPosition{0.0f};
  Vector3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
  Color lightColor = Colors::White;
  float lightIntensity = 1.0f;
  Color ambient = Colors::Black;
  bool clearWithSky = true;
  Color background = Colors::Black;
  Color skyTop = Colors::Black;
  Color skyHorizon = Colors::Black;
  Color skyBottom = Colors::Black;
  Color fogColor = Colors::Black;
  float fogDensity = 0.0f;
  float farPlane = 1000.0f;
  ShadowSetup shadow;
};

// Everything one frame of the world draws, in drawing order once `Finish` has run: opaque meshes
// grouped by mesh and texture, then see-through meshes and effects from far to near. Apart, the
// opaque meshes that cast the sun's shadow (in view or not) and those drawn with an outline, each
// grouped by mesh.
struct DrawList {
  bool hasCamera = false;
  ViewSetup view;
  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> transparent;
  std::vector<MeshDraw> casters;
  std::vector<MeshDraw> outlined;
  std::vector<EffectVertex> effectVertices;
  std::vector<EffectDraw> effects;
  // Held for the frame, so that the drawing may keep a mesh's buffers until no renderer has it.
  std::vector<std::shared_ptr<const Mesh>> ownMeshes;

  void Clear();
  // Sorts the draws; the effects' vertices are laid out again in their drawing order.
  void Finish();

 private:
  std::vector<EffectVertex> scratch_;
};

}  // namespace engine::render::gl

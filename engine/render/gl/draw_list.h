#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/gl/surface.h"

namespace engine::render {
class Texture;
}

namespace engine::render::gl {

// One copy of a mesh, as the instanced mesh shader reads it.
struct MeshInstance {
  Matrix4 model{1.0f};
  Vector4 color{1.0f};
  Vector4 emission{0.0f};
  Vector4 params{0.0f};  // gloss, dissolve, unlit (0 or 1), unused
  Vector4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};
};

// Meshes are numbered: the primitives first (see Primitive), in their order.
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
  float depth = 0.0f;
  std::uint32_t first = 0;  // vertex
  std::uint32_t count = 0;
};

// The camera, the light and the sky of the frame.
struct ViewSetup {
  Matrix4 view{1.0f};
  Matrix4 projection{1.0f};
  Vector3 cameraPosition{0.0f};
  Vector3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
  Color lightColor = Colors::White;
  Color ambient = Colors::Black;
  bool clearWithSky = true;
  Color background = Colors::Black;
  Color skyTop = Colors::Black;
  Color skyHorizon = Colors::Black;
  Color skyBottom = Colors::Black;
  float farPlane = 1000.0f;
};

// Everything one frame of the world draws, in drawing order once `Finish` has run: opaque meshes
// grouped by mesh and texture, then see-through meshes and effects from far to near.
struct DrawList {
  bool hasCamera = false;
  ViewSetup view;
  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> transparent;
  std::vector<EffectVertex> effectVertices;
  std::vector<EffectDraw> effects;

  void Clear();
  // Sorts the draws; the effects' vertices are laid out again in their drawing order.
  void Finish();

 private:
  std::vector<EffectVertex> scratch_;
};

}  // namespace engine::render::gl

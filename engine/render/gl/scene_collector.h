#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/image_file.h"
#include "engine/render/gl/shadow_fit.h"
#include "engine/render/gl/surface.h"
#include "engine/render/primitive_meshes.h"

namespace engine {
class GameObject;
class Transform;
class World;
namespace assets {
class AssetDatabase;
}
namespace ui {
class SpriteRenderer;
}
}  // namespace engine

namespace engine::render {
class Camera;
class Light;
class Material;
class MaterialPropertyBlock;
struct ValueProblem;
class LineRenderer;
class Model;
class ParticleSystem;
class Renderer;
class TrailRenderer;
}  // namespace engine::render

namespace engine::render::gl {

// Turns the world's render state into a frame's draw list, seen by the main camera: every
// enabled renderer, line, trail, particle system and world sprite on an active object of every
// scene. Meshes outside the camera's view are left out, unless they cast a shadow into it. A
// mesh name that is neither a primitive nor a model is reported once and drawn as a box. Nothing
// here needs a window, so tests and benchmarks can look at what a frame would draw.
//
// Characters (skinned meshes) and what the camera carries (the first-person hands) get a rim
// light and an outline; a material's "_Rim" and "_Outline" (0 for none, 1 as usual) say
// otherwise.
class SceneCollector {
 public:
  explicit SceneCollector(assets::AssetDatabase& assets);

  // Fills `out` (cleared first) and finishes it. Without a main camera only `hasCamera` is
  // false and nothing is drawn.
  void Collect(World& world, DrawList& out);

 private:
  struct Resolved {
    std::optional<Primitive> primitive;
    const Model* model = nullptr;
  };
  struct Frustum {
    Vector4 planes[6];
    bool Holds(const Vector3& centre, float radius) const;
  };

  void SetUpView(const Camera& camera, DrawList& out);
  void SetUpSun(const Material* sky, DrawList& out);
  void SetUpShadow(const Camera& camera, DrawList& out);
  void Visit(const GameObject& object, DrawList& out);
  const Resolved& Resolve(const std::string& mesh, const GameObject& where);
  void AddMesh(const Renderer& renderer, bool character, DrawList& out);
  // What an instance draws: a primitive, or the frame's own mesh of that number.
  struct Shape {
    std::optional<Primitive> primitive;
    int own = 0;
    float radius = 0.0f;  // of a sphere about the origin that holds it
  };
  void AddInstance(const Shape& shape, const Matrix4& model, const Surface& surface,
                   const Renderer& renderer, bool character, DrawList& out);
  void AddLine(const LineRenderer& line, DrawList& out);
  void AddTrail(const TrailRenderer& trail, DrawList& out);
  void AddStrip(const std::vector<Vector3>& points, const Surface& surface, float startWidth,
                float endWidth, const Color& startColor, const Color& endColor, DrawList& out);
  void AddParticles(const ParticleSystem& system, DrawList& out);
  void AddSprite(const ui::SpriteRenderer& sprite, DrawList& out);
  void Quad(const Vector3& centre, const Vector3& right, const Vector3& up, const Vector4& uv,
            const Color& color, DrawList& out);
  EffectDraw& BeginEffect(const Vector3& at, BlendMode blend, const Texture* texture, bool softDot,
                          float glow, DrawList& out);
  float DepthOf(const Vector3& point) const;
  Surface SurfaceFor(const Material* material, const MaterialPropertyBlock* block,
                     const Color& tint = Colors::White);
  // Values that cannot be drawn are logged once for each material, model and light.
  void Report(const Material& material);
  void Report(const Model& model);
  void Report(const Light& light);
  static void Report(std::string_view kind, std::string_view where,
                     const std::vector<ValueProblem>& problems);

  assets::AssetDatabase* assets_;
  std::unordered_map<std::string, Resolved> resolved_;
  std::unordered_set<const Texture*> sizeless_;
  std::unordered_set<const void*> reported_;
  const Material* lastReported_ = nullptr;
  std::unordered_map<const Material*, Surface> plainSurfaces_;
  std::unordered_map<const Texture*, ImageSize> imageSizes_;
  Frustum frustum_;
  std::optional<ShadowFit> shadow_;
  float pixelsPerRadian_ = 1.0f;  // at one metre in front of the camera
  Vector3 cameraPosition_{0.0f};
  Vector3 cameraForward_{0.0f, 0.0f, 1.0f};
  Vector3 cameraRight_{1.0f, 0.0f, 0.0f};
  Vector3 cameraUp_{0.0f, 1.0f, 0.0f};
  std::vector<Vector3> points_;
  const GameObject* cameraObject_ = nullptr;
  // Objects left to visit, and whether the camera carries them.
  std::vector<std::pair<const Transform*, bool>> stack_;
};

}  // namespace engine::render::gl

#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/frame_targets.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/primitive_meshes.h"

namespace engine::render::gl {

// The passes of the picture that can be left out (to compare their cost, or on a slow machine).
struct RenderFeatures {
  bool shadows = true;
  bool bloom = true;
  bool outlines = true;
};

// Draws a frame's draw list with OpenGL:
// 1. the sun's shadow map, from the casters (one map fitted to the view; see ShadowFit);
// 2. into a floating-point picture in linear light: the sky, opaque meshes in instanced batches
//    (one draw call per run of one mesh and texture), the outlines of characters and hands,
//    see-through meshes far to near, then the effects; what glows goes to a second picture too;
// 3. the glow halved five times and doubled back (bloom);
// 4. both onto the screen, tone-mapped and gamma-encoded.
// Made and used while the window's context is current.
class SceneRenderer {
 public:
  // Null, with `error` saying why, when the shaders do not build on this context.
  static std::unique_ptr<SceneRenderer> Create(TextureCache& textures, std::string& error);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void SetFeatures(const RenderFeatures& features) { features_ = features; }
  const RenderFeatures& Features() const noexcept { return features_; }

  // Clears and draws a picture of `width` x `height` pixels into the default framebuffer, its
  // left edge `left` pixels in (what lies beside it is the caller's). Without a camera it shows
  // the background colour only.
  void Draw(const DrawList& list, int width, int height, DrawStats& stats, int left = 0);

 private:
  struct GpuMesh {
    VertexArray vao;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount = 0;
  };
  // A mesh of a renderer's own, with its buffers, kept while anyone else holds it.
  struct OwnMesh {
    std::shared_ptr<const Mesh> data;
    GpuMesh gpu;
  };
  struct MeshUniforms {
    GLint viewProjection, texture, shadowMap, shadowViewProjection, shadow, lightDirection,
        lightColor, ambientSky, ambientGround, rimColor, cameraPosition, fogColor, fogDensity;
  };
  struct OutlineUniforms {
    GLint viewProjection, viewport, pixels, cameraPosition, fogColor, fogDensity;
  };
  struct EffectUniforms {
    GLint viewProjection, texture, cameraPosition, fogColor, fogDensity, additive, glow;
  };
  struct ScreenUniforms {
    GLint source, texel;
  };

  explicit SceneRenderer(TextureCache& textures) : textures_(&textures) {}
  bool Build(std::string& error);
  void UploadInstances(const DrawList& list);
  void DrawShadowMap(const DrawList& list, DrawStats& stats);
  void DrawSky(const ViewSetup& view, DrawStats& stats);
  void SetMeshUniforms(const ViewSetup& view, bool shadows);
  void DrawOutlines(const DrawList& list, int width, int height, DrawStats& stats);
  GpuMesh Upload(const Mesh& data) const;
  // Makes buffers for the draw list's own meshes that have none yet, and frees those of meshes
  // no renderer holds any more.
  void UploadOwnMeshes(const DrawList& list);
  const GpuMesh& MeshOf(int mesh) const;
  void DrawMeshes(const std::vector<MeshDraw>& draws, std::size_t firstInstance, bool byTexture,
                  DrawStats& stats);
  void DrawEffects(const DrawList& list, DrawStats& stats);
  void DrawBloom(DrawStats& stats);
  void Composite(int left, int width, int height, bool bloom, DrawStats& stats);
  void Screen(GLuint program, DrawStats& stats);
  static void SetBlend(BlendMode mode);

  TextureCache* textures_;
  RenderFeatures features_;
  FrameTargets targets_;
  Program meshProgram_;
  Program shadowProgram_;
  Program outlineProgram_;
  Program effectProgram_;
  Program skyProgram_;
  Program bloomDownProgram_;
  Program bloomUpProgram_;
  Program compositeProgram_;
  MeshUniforms meshUniforms_{};
  OutlineUniforms outlineUniforms_{};
  EffectUniforms effectUniforms_{};
  ScreenUniforms downUniforms_{};
  ScreenUniforms upUniforms_{};
  GLint shadowViewProjection_ = -1;
  GLint skyInverse_ = -1, skyTop_ = -1, skyHorizon_ = -1, skyBottom_ = -1;
  GLint compositeScene_ = -1, compositeBloom_ = -1, compositeStrength_ = -1;
  std::array<GpuMesh, kMeshCount> meshes_;
  std::unordered_map<const Mesh*, OwnMesh> ownMeshes_;
  std::vector<const GpuMesh*> frameOwnMeshes_;  // the draw list's, in its order
  Buffer instances_;
  std::vector<MeshInstance> instanceData_;
  VertexArray effectVao_;
  Buffer effectBuffer_;
  VertexArray screenVao_;
  bool reportedTargets_ = false;
  std::size_t transparentStart_ = 0;
  std::size_t castersStart_ = 0;
  std::size_t outlinedStart_ = 0;
};

}  // namespace engine::render::gl

#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/primitive_meshes.h"
#include "engine/render/gl/texture_cache.h"

namespace engine::render::gl {

// Draws a frame's draw list with OpenGL: the sky, opaque meshes in instanced batches (one draw
// call per run of one mesh and texture), see-through meshes far to near, then the effects. Made
// and used while the window's context is current.
class SceneRenderer {
 public:
  // Null, with `error` saying why, when the shaders do not build on this context.
  static std::unique_ptr<SceneRenderer> Create(TextureCache& textures, std::string& error);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears and draws into the current framebuffer of `width` x `height` pixels. Without a
  // camera it shows the background colour only.
  void Draw(const DrawList& list, int width, int height, DrawStats& stats);

 private:
  struct GpuMesh {
    VertexArray vao;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount = 0;
  };
  struct MeshUniforms {
    GLint viewProjection, texture, lightDirection, lightColor, ambient, cameraPosition, fogColor,
        fogDensity;
  };
  struct EffectUniforms {
    GLint viewProjection, texture, cameraPosition, fogColor, fogDensity, additive;
  };

  explicit SceneRenderer(TextureCache& textures) : textures_(&textures) {}
  void DrawSky(const ViewSetup& view, DrawStats& stats);
  void DrawMeshes(const std::vector<MeshDraw>& draws, std::size_t firstInstance, DrawStats& stats);
  void DrawEffects(const DrawList& list, DrawStats& stats);
  static void SetBlend(BlendMode mode);

  TextureCache* textures_;
  Program meshProgram_;
  Program effectProgram_;
  Program skyProgram_;
  MeshUniforms meshUniforms_{};
  EffectUniforms effectUniforms_{};
  GLint skyInverse_ = -1, skyTop_ = -1, skyHorizon_ = -1, skyBottom_ = -1;
  std::array<GpuMesh, kPrimitiveCount> meshes_;
  Buffer instances_;
  std::vector<MeshInstance> instanceData_;
  VertexArray effectVao_;
  Buffer effectBuffer_;
  VertexArray skyVao_;
};

}  // namespace engine::render::gl

/*
 * Compiles the mesh, effect and sky programs and uploads the primitive meshes once, then turns a
 * draw list into OpenGL calls each frame. Draw clears, paints the sky, uploads the instances, and
 * draws opaque meshes, transparent meshes and effects in that order. Opaque meshes write the depth
 * that the later passes test against, so that order has to stay. Depth mask, culling and blending
 * are global state handed from one pass to the next. The draw list's own order is kept, since
 * DrawMeshes merges only neighbours.
 */
#include "engine/render/gl/scene_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

#include "engine/render/gl/scene_shaders.h"

namespace engine::render::gl {

namespace {

// Fog grows as 1 - exp(-(distance * density)^2): about 0.30 at 100 units and 0.96 at 300.
constexpr float kFogDensity = 0.006f;

void Uniform(GLint at, const Color& c) {
  glUniform3f(at, c.r, c.g, c.b);
}

void Uniform(GLint at, const Vector3& v) {
  glUniform3f(at, v.x, v.y, v.z);
}

// Points the instance attributes (locations 3 to 10) at instance `first` of the bound buffer.
void PointInstances(std::size_t first) {
  // The start goes into the attribute offsets because OpenGL 3.3 has no instanced draw with a base
  // instance. For `first` = 3 the colour (location 7, i = 4) starts at 3 * sizeof(MeshInstance) +
  // 64 bytes. MeshInstance must therefore begin with eight Vector4 in the order of the shader's
  // inputs. The pointers are stored in the bound vertex array, so that must be bound too.
  const std::size_t base = first * sizeof(MeshInstance);
  for (GLuint i = 0; i < 8; ++i)
    FloatAttribute(3 + i, 4, sizeof(MeshInstance), base + i * sizeof(Vector4));
}

}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Create(TextureCache& textures, std::string& error) {
  std::unique_ptr<SceneRenderer> r(new SceneRenderer(textures));
  r->meshProgram_ = BuildProgram(shaders::kMeshVertex, shaders::kMeshFragment, error);
  if (!r->meshProgram_) return nullptr;
  r->effectProgram_ = BuildProgram(shaders::kEffectVertex, shaders::kEffectFragment, error);
  if (!r->effectProgram_) return nullptr;
  r->skyProgram_ = BuildProgram(shaders::kSkyVertex, shaders::kSkyFragment, error);
  if (!r->skyProgram_) return nullptr;

  // These structs are filled by position, so the names must follow the order of the fields in the
  // header.
  const GLuint m = r->meshProgram_.Get();
  r->meshUniforms_ = {
      glGetUniformLocation(m, "uViewProjection"), glGetUniformLocation(m, "uTexture"),
      glGetUniformLocation(m, "uLightDirection"), glGetUniformLocation(m, "uLightColor"),
      glGetUniformLocation(m, "uAmbient"),        glGetUniformLocation(m, "uCameraPosition"),
      glGetUniformLocation(m, "uFogColor"),       glGetUniformLocation(m, "uFogDensity")};
  const GLuint e = r->effectProgram_.Get();
  r->effectUniforms_ = {
      glGetUniformLocation(e, "uViewProjection"), glGetUniformLocation(e, "uTexture"),
      glGetUniformLocation(e, "uCameraPosition"), glGetUniformLocation(e, "uFogColor"),
      glGetUniformLocation(e, "uFogDensity"),     glGetUniformLocation(e, "uAdditive")};
  const GLuint s = r->skyProgram_.Get();
  r->skyInverse_ = glGetUniformLocation(s, "uInverseViewProjection");
  r->skyTop_ = glGetUniformLocation(s, "uTop");
  r->skyHorizon_ = glGetUniformLocation(s, "uHorizon");
  r->skyBottom_ = glGetUniformLocation(s, "uBottom");

  r->instances_ = MakeBuffer();
  for (int i = 0; i < kPrimitiveCount; ++i) {
    const MeshData data = BuildPrimitive(static_cast<Primitive>(i));
    GpuMesh& mesh = r->meshes_[static_cast<std::size_t>(i)];
    mesh.vao = MakeVertexArray();
    mesh.vertices = MakeBuffer();
    mesh.indices = MakeBuffer();
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    // The vertex array comes first because it records the index buffer binding and the attribute
    // pointers made below.
    glBindVertexArray(mesh.vao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Get());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    FloatAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // The attribute pointers capture whichever array buffer is bound when they are set, so the
    // switch to the shared instance buffer must come before PointInstances. That buffer holds no
    // data yet; Draw fills it.
    glBindBuffer(GL_ARRAY_BUFFER, r->instances_.Get());
    PointInstances(0);
    // A divisor of 1 advances these inputs once per instance instead of once per vertex. The
    // vertex array keeps it, so DrawMeshes resets only the pointers.
    for (GLuint a = 3; a <= 10; ++a)
      glVertexAttribDivisor(a, 1);
  }

  r->effectVao_ = MakeVertexArray();
  r->effectBuffer_ = MakeBuffer();
  glBindVertexArray(r->effectVao_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, r->effectBuffer_.Get());
  FloatAttribute(0, 3, sizeof(EffectVertex), offsetof(EffectVertex, position));
  FloatAttribute(1, 2, sizeof(EffectVertex), offsetof(EffectVertex, uv));
  FloatAttribute(2, 4, sizeof(EffectVertex), offsetof(EffectVertex, color));
  // It has no attributes, but the core profile still needs a vertex array bound to draw.
  r->skyVao_ = MakeVertexArray();
  glBindVertexArray(0);
  return r;
}

void SceneRenderer::SetBlend(BlendMode mode) {
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (mode == BlendMode::Additive) {
    // Light is scaled by its alpha and added: 0.4 at alpha 0.5 over 0.3 gives 0.5. The
    // framebuffer's alpha stays as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over 1 gives 0.5
    // + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void SceneRenderer::Draw(const DrawList& list, int width, int height, DrawStats& stats) {
  glViewport(0, 0, width, height);
  // glClear obeys the scissor box and the depth mask, so both are reset before it.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const ViewSetup& view = list.view;
  const Color clear = list.hasCamera && !view.clearWithSky ? view.background : view.skyHorizon;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!list.hasCamera) return;
  if (view.clearWithSky) DrawSky(view, stats);

  const Matrix4 viewProjection = view.projection * view.view;
  // Fog takes the backdrop's colour, the horizon or the plain background, so distant meshes melt
  // into it.
  const Color fog = view.clearWithSky ? view.skyHorizon : view.background;
  glUseProgram(meshProgram_.Get());
  glUniformMatrix4fv(meshUniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1i(meshUniforms_.texture, 0);
  Uniform(meshUniforms_.lightDirection, view.lightDirection);
  Uniform(meshUniforms_.lightColor, view.lightColor);
  Uniform(meshUniforms_.ambient, view.ambient);
  Uniform(meshUniforms_.cameraPosition, view.cameraPosition);
  Uniform(meshUniforms_.fogColor, fog);
  glUniform1f(meshUniforms_.fogDensity, kFogDensity);
  glActiveTexture(GL_TEXTURE0);

  // One buffer holds both lists, opaque first. With 10 opaque draws, transparent draw 2 is
  // instance 12, which is why the second DrawMeshes call passes the opaque count.
  instanceData_.clear();
  for (const MeshDraw& d : list.opaque)
    instanceData_.push_back(d.instance);
  for (const MeshDraw& d : list.transparent)
    instanceData_.push_back(d.instance);
  glBindBuffer(GL_ARRAY_BUFFER, instances_.Get());
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(instanceData_.size() * sizeof(MeshInstance)),
               instanceData_.data(), GL_STREAM_DRAW);

  // The engine's frame is left-handed; flipping z for OpenGL turns outward faces clockwise.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  // Set once here, since DrawMeshes leaves blending alone for opaque runs.
  SetBlend(BlendMode::Opaque);
  DrawMeshes(list.opaque, 0, stats);
  // Transparent surfaces are still hidden by opaque ones but write no depth, so they do not cut
  // each other out. Their look then depends on the order of the list.
  glDepthMask(GL_FALSE);
  DrawMeshes(list.transparent, list.opaque.size(), stats);

  // Effect quads and strips must show from both sides, whatever their winding.
  glDisable(GL_CULL_FACE);
  glUseProgram(effectProgram_.Get());
  glUniformMatrix4fv(effectUniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1i(effectUniforms_.texture, 0);
  Uniform(effectUniforms_.cameraPosition, view.cameraPosition);
  Uniform(effectUniforms_.fogColor, fog);
  glUniform1f(effectUniforms_.fogDensity, kFogDensity);
  DrawEffects(list, stats);

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void SceneRenderer::DrawSky(const ViewSetup& view, DrawStats& stats) {
  // With the depth test off nothing is written to the depth buffer either, so meshes drawn later
  // at any depth cover the sky. Culling must be off as well: the sky triangle is
  // counter-clockwise, which Draw treats as a back face.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(skyProgram_.Get());
  const Matrix4 inverse = glm::inverse(view.projection * view.view);
  glUniformMatrix4fv(skyInverse_, 1, GL_FALSE, glm::value_ptr(inverse));
  Uniform(skyTop_, view.skyTop);
  Uniform(skyHorizon_, view.skyHorizon);
  Uniform(skyBottom_, view.skyBottom);
  glBindVertexArray(skyVao_.Get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.Count(1);
}

void SceneRenderer::DrawMeshes(const std::vector<MeshDraw>& draws, std::size_t firstInstance,
                               DrawStats& stats) {
  // Groups neighbours with equal mesh, texture and blend into one call. A run A A B A takes three
  // calls, of 2, 1 and 1 instances; merging the last A would break the order that transparent
  // draws rely on.
  std::size_t i = 0;
  while (i < draws.size()) {
    const MeshDraw& first = draws[i];
    std::size_t end = i + 1;
    while (end < draws.size() && draws[end].mesh == first.mesh &&
           draws[end].texture == first.texture && draws[end].blend == first.blend)
      ++end;
    if (first.blend != BlendMode::Opaque) SetBlend(first.blend);
    const GpuMesh& mesh = meshes_[static_cast<std::size_t>(first.mesh)];
    glBindVertexArray(mesh.vao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Get());
    // Moves the instance inputs to the start of this run: with `firstInstance` 10 and i = 2 the
    // first instance read is 12.
    PointInstances(firstInstance + i);
    glBindTexture(GL_TEXTURE_2D, textures_->Get(first.texture));
    const auto count = static_cast<GLsizei>(end - i);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
    // Counts triangles over the whole run: 36 indices drawn 5 times count 60.
    stats.Count(mesh.indexCount / 3 * count);
    i = end;
  }
}

void SceneRenderer::DrawEffects(const DrawList& list, DrawStats& stats) {
  if (list.effects.empty()) return;
  glBindVertexArray(effectVao_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, effectBuffer_.Get());
  // The effects share one vertex buffer, and each draws its own range of `first` and `count` in
  // vertices.
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.effectVertices.size() * sizeof(EffectVertex)),
               list.effectVertices.data(), GL_STREAM_DRAW);
  for (const EffectDraw& e : list.effects) {
    SetBlend(e.blend);
    glUniform1f(effectUniforms_.additive, e.blend == BlendMode::Additive ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, e.softDot ? textures_->SoftDot() : textures_->Get(e.texture));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(e.first), static_cast<GLsizei>(e.count));
    stats.Count(static_cast<int>(e.count / 3));
  }
}

}  // namespace engine::render::gl

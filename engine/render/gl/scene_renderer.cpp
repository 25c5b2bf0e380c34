#include "engine/render/gl/scene_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <cmath>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/render/gl/scene_shaders.h"
#include "engine/render/gl/shadow_fit.h"

namespace engine::render::gl {

namespace {

constexpr int kInstanceAttributes = 9;  // vec4s of MeshInstance, from location 3
constexpr float kBloomStrength = 0.35f;
constexpr float kOutlinePixelsPer1000 = 1.6f;  // of the picture's height

Vector3 Linear(const Color& c) {
  return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f)};
}

void Uniform(GLint at, const Color& c) {
  glUniform3f(at, c.r, c.g, c.b);
}

void Uniform(GLint at, const Vector3& v) {
  glUniform3f(at, v.x, v.y, v.z);
}

// Points the instance attributes at instance `first` of the bound buffer.
void PointInstances(std::size_t first) {
  const std::size_t base = first * sizeof(MeshInstance);
  for (GLuint i = 0; i < kInstanceAttributes; ++i)
    FloatAttribute(3 + i, 4, sizeof(MeshInstance), base + i * sizeof(Vector4));
}

bool Build(Program& program, const std::string& vertex, const std::string& fragment,
           const char* what, std::string& error) {
  program = BuildProgram(vertex.c_str(), fragment.c_str(), error);
  if (!program) error = std::string("the ") + what + " shader: " + error;
  return static_cast<bool>(program);
}

}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Create(TextureCache& textures, std::string& error) {
  std::unique_ptr<SceneRenderer> r(new SceneRenderer(textures));
  if (!r->Build(error)) return nullptr;
  return r;
}

bool SceneRenderer::Build(std::string& error) {
  using namespace shaders;
  if (!gl::Build(meshProgram_, kMeshVertex, kMeshFragment, "mesh", error) ||
      !gl::Build(shadowProgram_, kShadowVertex, kShadowFragment, "shadow", error) ||
      !gl::Build(outlineProgram_, kOutlineVertex, kOutlineFragment, "outline", error) ||
      !gl::Build(effectProgram_, kEffectVertex, kEffectFragment, "effect", error) ||
      !gl::Build(skyProgram_, kSkyVertex, kSkyFragment, "sky", error) ||
      !gl::Build(bloomDownProgram_, kScreenVertex, kBloomDownFragment, "bloom", error) ||
      !gl::Build(bloomUpProgram_, kScreenVertex, kBloomUpFragment, "bloom", error) ||
      !gl::Build(compositeProgram_, kScreenVertex, kCompositeFragment, "composite", error))
    return false;

  auto at = [](const Program& p, const char* name) { return glGetUniformLocation(p.Get(), name); };
  const Program& m = meshProgram_;
  meshUniforms_ = {at(m, "uViewProjection"), at(m, "uTexture"),
                   at(m, "uShadowMap"),      at(m, "uShadowViewProjection"),
                   at(m, "uShadow"),         at(m, "uLightDirection"),
                   at(m, "uLightColor"),     at(m, "uAmbientSky"),
                   at(m, "uAmbientGround"),  at(m, "uRimColor"),
                   at(m, "uCameraPosition"), at(m, "uFogColor"),
                   at(m, "uFogDensity")};
  const Program& o = outlineProgram_;
  outlineUniforms_ = {at(o, "uViewProjection"), at(o, "uViewport"), at(o, "uOutlinePixels"),
                      at(o, "uCameraPosition"), at(o, "uFogColor"), at(o, "uFogDensity")};
  const Program& e = effectProgram_;
  effectUniforms_ = {at(e, "uViewProjection"),
                     at(e, "uTexture"),
                     at(e, "uCameraPosition"),
                     at(e, "uFogColor"),
                     at(e, "uFogDensity"),
                     at(e, "uAdditive"),
                     at(e, "uGlow")};
  shadowViewProjection_ = at(shadowProgram_, "uViewProjection");
  const Program& s = skyProgram_;
  skyInverse_ = at(s, "uInverseViewProjection");
  skyTop_ = at(s, "uTop");
  skyHorizon_ = at(s, "uHorizon");
  skyBottom_ = at(s, "uBottom");
  downUniforms_ = {at(bloomDownProgram_, "uSource"), at(bloomDownProgram_, "uTexel")};
  upUniforms_ = {at(bloomUpProgram_, "uSource"), at(bloomUpProgram_, "uTexel")};
  compositeScene_ = at(compositeProgram_, "uScene");
  compositeBloom_ = at(compositeProgram_, "uBloom");
  compositeStrength_ = at(compositeProgram_, "uBloomStrength");

  instances_ = MakeBuffer();
  for (int i = 0; i < kMeshCount; ++i)
    meshes_[static_cast<std::size_t>(i)] =
        Upload(BuildPrimitive(MeshPrimitive(i), i % kDetailLevels));

  effectVao_ = MakeVertexArray();
  effectBuffer_ = MakeBuffer();
  glBindVertexArray(effectVao_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, effectBuffer_.Get());
  FloatAttribute(0, 3, sizeof(EffectVertex), offsetof(EffectVertex, position));
  FloatAttribute(1, 2, sizeof(EffectVertex), offsetof(EffectVertex, uv));
  FloatAttribute(2, 4, sizeof(EffectVertex), offsetof(EffectVertex, color));
  screenVao_ = MakeVertexArray();
  glBindVertexArray(0);
  // Drawing into floating-point pictures is checked now, so that a context without it fails here.
  return targets_.MakeShadowMap(kShadowMapSize, error) && targets_.Resize(16, 16, error);
}

SceneRenderer::GpuMesh SceneRenderer::Upload(const Mesh& data) const {
  GpuMesh mesh;
  mesh.vao = MakeVertexArray();
  mesh.vertices = MakeBuffer();
  mesh.indices = MakeBuffer();
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  glBindVertexArray(mesh.vao.Get());
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
  FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  FloatAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, instances_.Get());
  PointInstances(0);
  for (GLuint a = 0; a < kInstanceAttributes; ++a)
    glVertexAttribDivisor(3 + a, 1);
  glBindVertexArray(0);
  return mesh;
}

void SceneRenderer::UploadOwnMeshes(const DrawList& list) {
  for (auto it = ownMeshes_.begin(); it != ownMeshes_.end();) {
    it = it->second.data.use_count() == 1 ? ownMeshes_.erase(it) : std::next(it);
  }
  frameOwnMeshes_.clear();
  for (const std::shared_ptr<const Mesh>& mesh : list.ownMeshes) {
    auto found = ownMeshes_.find(mesh.get());
    if (found == ownMeshes_.end())
      found = ownMeshes_.emplace(mesh.get(), OwnMesh{mesh, Upload(*mesh)}).first;
    frameOwnMeshes_.push_back(&found->second.gpu);
  }
}

const SceneRenderer::GpuMesh& SceneRenderer::MeshOf(int mesh) const {
  return mesh < kMeshCount ? meshes_[static_cast<std::size_t>(mesh)]
                           : *frameOwnMeshes_[static_cast<std::size_t>(mesh - kMeshCount)];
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

void SceneRenderer::UploadInstances(const DrawList& list) {
  instanceData_.clear();
  for (const auto* draws : {&list.opaque, &list.transparent, &list.casters, &list.outlined}) {
    if (draws == &list.transparent) transparentStart_ = instanceData_.size();
    if (draws == &list.casters) castersStart_ = instanceData_.size();
    if (draws == &list.outlined) outlinedStart_ = instanceData_.size();
    for (const MeshDraw& d : *draws)
      instanceData_.push_back(d.instance);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instances_.Get());
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(instanceData_.size() * sizeof(MeshInstance)),
               instanceData_.data(), GL_STREAM_DRAW);
}

void SceneRenderer::Draw(const DrawList& list, int width, int height, DrawStats& stats, int left) {
  const ViewSetup& view = list.view;
  std::string error;
  const bool ready = list.hasCamera && targets_.Resize(width, height, error);
  if (!error.empty() && !reportedTargets_) {
    reportedTargets_ = true;
    Log::Error("SceneRenderer:: The picture of " + std::to_string(width) + " x " +
               std::to_string(height) + " pixels cannot be made (" + error +
               "); the scene is not drawn.");
  }
  if (!ready) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(left, 0, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, 0, width, height);
    const Color clear = list.hasCamera && !view.clearWithSky ? view.background : view.skyHorizon;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glDisable(GL_SCISSOR_TEST);
  UploadOwnMeshes(list);
  UploadInstances(list);
  const bool shadows = features_.shadows && view.shadow.enabled && !list.casters.empty();
  if (shadows) DrawShadowMap(list, stats);

  glBindFramebuffer(GL_FRAMEBUFFER, targets_.SceneFramebuffer());
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  const Vector3 background = Linear(view.background);
  const GLfloat clearColor[4] = {background.x, background.y, background.z, 1.0f};
  const GLfloat noGlow[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  const GLfloat farDepth = 1.0f;
  // Without bloom nothing reads the glow: it is not drawn.
  const GLenum targets[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
  glDrawBuffers(features_.bloom ? 2 : 1, targets);
  glClearBufferfv(GL_COLOR, 0, clearColor);
  if (features_.bloom) glClearBufferfv(GL_COLOR, 1, noGlow);
  glClearBufferfv(GL_DEPTH, 0, &farDepth);
  if (view.clearWithSky) DrawSky(view, stats);

  // The engine's frame is left-handed; flipping z for OpenGL turns outward faces clockwise.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  SetBlend(BlendMode::Opaque);
  SetMeshUniforms(view, shadows);
  DrawMeshes(list.opaque, 0, true, stats);
  if (features_.outlines && !list.outlined.empty()) {
    DrawOutlines(list, width, height, stats);
    glUseProgram(meshProgram_.Get());
  }
  glDepthMask(GL_FALSE);
  DrawMeshes(list.transparent, transparentStart_, true, stats);

  glDisable(GL_CULL_FACE);
  const Matrix4 viewProjection = view.projection * view.view;
  glUseProgram(effectProgram_.Get());
  glUniformMatrix4fv(effectUniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1i(effectUniforms_.texture, 0);
  Uniform(effectUniforms_.cameraPosition, view.cameraPosition);
  Uniform(effectUniforms_.fogColor, view.fogColor);
  glUniform1f(effectUniforms_.fogDensity, view.fogDensity);
  DrawEffects(list, stats);

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  if (features_.bloom) DrawBloom(stats);
  Composite(left, width, height, features_.bloom, stats);
  glBindVertexArray(0);
}

void SceneRenderer::DrawShadowMap(const DrawList& list, DrawStats& stats) {
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.ShadowFramebuffer());
  glViewport(0, 0, targets_.ShadowSize(), targets_.ShadowSize());
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Open shapes (planes, quads) cast from either side; the slope keeps lit faces off themselves.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  glUseProgram(shadowProgram_.Get());
  glUniformMatrix4fv(shadowViewProjection_, 1, GL_FALSE,
                     glm::value_ptr(list.view.shadow.viewProjection));
  DrawMeshes(list.casters, castersStart_, false, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::SetMeshUniforms(const ViewSetup& view, bool shadows) {
  const Matrix4 viewProjection = view.projection * view.view;
  const MeshUniforms& u = meshUniforms_;
  glUseProgram(meshProgram_.Get());
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1i(u.texture, 0);
  glUniform1i(u.shadowMap, 1);
  glUniformMatrix4fv(u.shadowViewProjection, 1, GL_FALSE,
                     glm::value_ptr(view.shadow.viewProjection));
  glUniform4f(u.shadow, shadows ? 1.0f : 0.0f, view.shadow.strength, view.shadow.distance,
              view.shadow.texelSize);
  Uniform(u.lightDirection, view.lightDirection);
  const Vector3 sun = Linear(view.lightColor) * view.lightIntensity;
  Uniform(u.lightColor, sun);
  // The sky lights what faces up and the ground what faces down, each tinted by its colour.
  const Vector3 ambient = Linear(view.ambient);
  Uniform(u.ambientSky, glm::mix(ambient, Linear(view.skyTop), 0.35f) * 1.1f);
  Uniform(u.ambientGround, glm::mix(ambient, Linear(view.skyBottom), 0.35f) * 0.75f);
  Uniform(u.rimColor, glm::mix(Linear(view.skyHorizon), sun, 0.5f) * 0.45f);
  Uniform(u.cameraPosition, view.cameraPosition);
  Uniform(u.fogColor, view.fogColor);
  glUniform1f(u.fogDensity, view.fogDensity);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, targets_.ShadowMap());
  glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::DrawSky(const ViewSetup& view, DrawStats& stats) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(skyProgram_.Get());
  const Matrix4 inverse = glm::inverse(view.projection * view.view);
  glUniformMatrix4fv(skyInverse_, 1, GL_FALSE, glm::value_ptr(inverse));
  Uniform(skyTop_, view.skyTop);
  Uniform(skyHorizon_, view.skyHorizon);
  Uniform(skyBottom_, view.skyBottom);
  glBindVertexArray(screenVao_.Get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.Count(1);
}

void SceneRenderer::DrawOutlines(const DrawList& list, int width, int height, DrawStats& stats) {
  const ViewSetup& view = list.view;
  const OutlineUniforms& u = outlineUniforms_;
  glUseProgram(outlineProgram_.Get());
  const Matrix4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform2f(u.viewport, static_cast<float>(width), static_cast<float>(height));
  glUniform1f(u.pixels,
              std::max(1.0f, kOutlinePixelsPer1000 * static_cast<float>(height) / 1000.0f));
  Uniform(u.cameraPosition, view.cameraPosition);
  Uniform(u.fogColor, view.fogColor);
  glUniform1f(u.fogDensity, view.fogDensity);
  // The back faces, pushed out: only their rim shows around the front.
  glCullFace(GL_FRONT);
  DrawMeshes(list.outlined, outlinedStart_, false, stats);
  glCullFace(GL_BACK);
}

void SceneRenderer::DrawMeshes(const std::vector<MeshDraw>& draws, std::size_t firstInstance,
                               bool byTexture, DrawStats& stats) {
  std::size_t i = 0;
  while (i < draws.size()) {
    const MeshDraw& first = draws[i];
    std::size_t end = i + 1;
    while (end < draws.size() && draws[end].mesh == first.mesh &&
           (!byTexture || (draws[end].texture == first.texture && draws[end].blend == first.blend)))
      ++end;
    if (byTexture && first.blend != BlendMode::Opaque) SetBlend(first.blend);
    const GpuMesh& mesh = MeshOf(first.mesh);
    glBindVertexArray(mesh.vao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Get());
    PointInstances(firstInstance + i);
    if (byTexture) glBindTexture(GL_TEXTURE_2D, textures_->Get(first.texture));
    const auto count = static_cast<GLsizei>(end - i);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
    stats.Count(mesh.indexCount / 3 * count);
    i = end;
  }
}

void SceneRenderer::DrawEffects(const DrawList& list, DrawStats& stats) {
  if (list.effects.empty()) return;
  glBindVertexArray(effectVao_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, effectBuffer_.Get());
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.effectVertices.size() * sizeof(EffectVertex)),
               list.effectVertices.data(), GL_STREAM_DRAW);
  for (const EffectDraw& e : list.effects) {
    SetBlend(e.blend);
    glUniform1f(effectUniforms_.additive, e.blend == BlendMode::Additive ? 1.0f : 0.0f);
    glUniform1f(effectUniforms_.glow, e.glow);
    glBindTexture(GL_TEXTURE_2D, e.softDot ? textures_->SoftDot() : textures_->Get(e.texture));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(e.first), static_cast<GLsizei>(e.count));
    stats.Count(static_cast<int>(e.count / 3));
  }
}

void SceneRenderer::Screen(GLuint program, DrawStats& stats) {
  glUseProgram(program);
  glBindVertexArray(screenVao_.Get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.Count(1);
}

void SceneRenderer::DrawBloom(DrawStats& stats) {
  const auto& levels = targets_.Bloom();
  glActiveTexture(GL_TEXTURE0);
  // Down: each level the halving of the one above (the glow for the first).
  glUseProgram(bloomDownProgram_.Get());
  glUniform1i(downUniforms_.source, 0);
  GLuint source = targets_.SceneGlow();
  int sourceWidth = targets_.Width();
  int sourceHeight = targets_.Height();
  for (const auto& level : levels) {
    glBindFramebuffer(GL_FRAMEBUFFER, level.framebuffer.Get());
    glViewport(0, 0, level.width, level.height);
    glBindTexture(GL_TEXTURE_2D, source);
    glUniform2f(downUniforms_.texel, 1.0f / static_cast<float>(sourceWidth),
                1.0f / static_cast<float>(sourceHeight));
    Screen(bloomDownProgram_.Get(), stats);
    source = level.texture.Get();
    sourceWidth = level.width;
    sourceHeight = level.height;
  }
  // Up: each level adds the widened one below it, so the first holds every width of glow.
  glUseProgram(bloomUpProgram_.Get());
  glUniform1i(upUniforms_.source, 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  for (std::size_t i = levels.size() - 1; i > 0; --i) {
    const auto& from = levels[i];
    const auto& to = levels[i - 1];
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer.Get());
    glViewport(0, 0, to.width, to.height);
    glBindTexture(GL_TEXTURE_2D, from.texture.Get());
    glUniform2f(upUniforms_.texel, 1.0f / static_cast<float>(from.width),
                1.0f / static_cast<float>(from.height));
    Screen(bloomUpProgram_.Get(), stats);
  }
  glDisable(GL_BLEND);
}

void SceneRenderer::Composite(int left, int width, int height, bool bloom, DrawStats& stats) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(left, 0, width, height);
  glUseProgram(compositeProgram_.Get());
  glUniform1i(compositeScene_, 0);
  glUniform1i(compositeBloom_, 1);
  glUniform1f(compositeStrength_, bloom ? kBloomStrength : 0.0f);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, bloom ? targets_.Bloom()[0].texture.Get() : textures_->White());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, targets_.SceneColor());
  Screen(compositeProgram_.Get(), stats);
}

}  // namespace engine::render::gl

#include "engine/ui/gl/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/ui/text/glyph_atlas.h"

namespace engine::ui::gl {

namespace {

using namespace render::gl;

const char* const kVertex = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace

std::unique_ptr<UiRenderer> UiRenderer::Create(TextureCache& textures, std::string& error) {
  std::unique_ptr<UiRenderer> r(new UiRenderer(textures));
  r->program_ = BuildProgram(kVertex, kFragment, error);
  if (!r->program_) return nullptr;
  r->screenSize_ = glGetUniformLocation(r->program_.Get(), "uScreenSize");
  r->sampler_ = glGetUniformLocation(r->program_.Get(), "uTexture");
  r->vao_ = MakeVertexArray();
  r->buffer_ = MakeBuffer();
  glBindVertexArray(r->vao_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, r->buffer_.Get());
  // Locations and component counts must match the layout qualifiers in kVertex.
  FloatAttribute(0, 2, sizeof(UiVertex), offsetof(UiVertex, position));
  FloatAttribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
  FloatAttribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, color));
  glBindVertexArray(0);
  return r;
}

GLuint UiRenderer::TextureOf(const UiTexture& texture) {
  if (texture.atlas != nullptr) {
    auto found = atlases_.find(texture.atlas);
    // The address is the key and the upload is not repeated, so an atlas's pixels must be final
    // before it is first drawn.
    if (found == atlases_.end()) {
      const text::GlyphAtlas& a = *texture.atlas;
      found = atlases_
                  .emplace(texture.atlas,
                           TextureCache::UploadAlpha(a.Pixels(), {a.Width(), a.Height()}))
                  .first;
    }
    return found->second.Get();
  }
  return textures_->Get(texture.sprite);
}

void UiRenderer::Draw(const UiDrawList& list, int width, int height, DrawStats& stats,
                      std::optional<Vector2> layout, int left) {
  if (list.batches.empty()) return;
  glViewport(left, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_.Get());
  const Vector2 viewport(static_cast<float>(width), static_cast<float>(height));
  const Vector2 laidOut = layout.value_or(viewport);
  const Vector2 scale = viewport / glm::max(laidOut, Vector2(1.0f));
  glUniform2f(screenSize_, laidOut.x, laidOut.y);
  glUniform1i(sampler_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.Get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  for (const UiBatch& batch : list.batches) {
    if (batch.count == 0) continue;
    if (batch.clip) {
      const Rect c{batch.clip->min * scale, batch.clip->max * scale};
      const auto x = static_cast<GLint>(std::floor(std::max(0.0f, c.min.x)));
      const auto y = static_cast<GLint>(std::floor(std::max(0.0f, c.min.y)));
      const auto w =
          static_cast<GLsizei>(std::max(0.0f, std::ceil(c.max.x) - static_cast<float>(x)));
      const auto h =
          static_cast<GLsizei>(std::max(0.0f, std::ceil(c.max.y) - static_cast<float>(y)));
      glEnable(GL_SCISSOR_TEST);
      glScissor(x + left, y, w, h);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, TextureOf(batch.texture));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    stats.Count(static_cast<int>(batch.count / 3));
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace engine::ui::gl

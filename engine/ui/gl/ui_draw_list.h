#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine::render {
class Texture;
}
namespace engine::ui::text {
class GlyphAtlas;
}

namespace engine::ui::gl {

// A corner of an interface triangle, in screen pixels (origin bottom left, y up).
struct UiVertex {
  Vector2 position{0.0f};
  Vector2 uv{0.0f};
  Vector4 color{1.0f};
};

// What a run of triangles samples: a sprite's texture, a glyph atlas, or plain white when both
// are null.
struct UiTexture {
  const render::Texture* sprite = nullptr;
  const text::GlyphAtlas* atlas = nullptr;
  friend bool operator==(const UiTexture&, const UiTexture&) = default;
};

// Triangles drawn with one texture inside one clipping rectangle (none: the whole screen).
struct UiBatch {
  UiTexture texture;
  std::optional<Rect> clip;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

// Every interface triangle of a frame, back to front.
struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<UiBatch> batches;

  void Clear() {
    vertices.clear();
    batches.clear();
  }
  // Starts a batch unless the last one has the same texture and clip.
  void Use(const UiTexture& texture, const std::optional<Rect>& clip);
  // Two triangles, corners counter-clockwise from the lower left, with their texture corners.
  void Quad(const Rect& rect, Vector2 uvMin, Vector2 uvMax, const Vector4& color);
  void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
};

}  // namespace engine::ui::gl

/*
 * Appends triangles to one shared vertex array and cuts it into batches, so that a run with the
 * same texture and clip needs one draw. Triangle adds to the last batch, so Use has to come before
 * the first Triangle or Quad.
 */
#include "engine/ui/gl/ui_draw_list.h"

namespace engine::ui::gl {

void UiDrawList::Use(const UiTexture& texture, const std::optional<Rect>& clip) {
  if (!batches.empty()) {
    const UiBatch& last = batches.back();
    if (last.texture == texture && last.clip == clip) return;
    // Nothing was drawn with the last batch, so the new one takes its place.
    if (last.count == 0) batches.pop_back();
  }
  batches.push_back({texture, clip, static_cast<std::uint32_t>(vertices.size()), 0});
}

void UiDrawList::Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  batches.back().count += 3;
}

void UiDrawList::Quad(const Rect& rect, Vector2 uvMin, Vector2 uvMax, const Vector4& color) {
  const UiVertex a{rect.min, uvMin, color};
  const UiVertex b{{rect.max.x, rect.min.y}, {uvMax.x, uvMin.y}, color};
  const UiVertex c{rect.max, uvMax, color};
  const UiVertex d{{rect.min.x, rect.max.y}, {uvMin.x, uvMax.y}, color};
  Triangle(a, b, c);
  Triangle(a, c, d);
}

}  // namespace engine::ui::gl

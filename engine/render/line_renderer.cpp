/*
 * Keeps the editable list of points behind a line: the count can grow or shrink, the list can be
 * replaced whole, and single points are read or written through one shared bounds check that logs
 * a warning instead of failing.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine::render {

void LineRenderer::Describe(assets::TypeDescription<LineRenderer>& d) {
  d.Inherit<StripRenderer>()
      .Field("positions", &LineRenderer::positions_)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace_)
      .Field("loop", &LineRenderer::loop_);
}

void LineRenderer::SetPositionCount(int count) {
  // The clamp comes before the cast, since a negative count cast to size_t would become a huge
  // size.
  positions_.resize(static_cast<std::size_t>(std::max(0, count)), Vector3(0.0f));
}

bool LineRenderer::ValidIndex(int index) const {
  // Callers cast the index to size_t only after this check, so negative values have to be turned
  // away here.
  if (index >= 0 && index < PositionCount()) return true;
  Log::Warning("LineRenderer:: Point " + std::to_string(index) + " of \"" + GetGameObject().Path() +
               "\", which has " + std::to_string(positions_.size()) + "; ignored.");
  return false;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return ValidIndex(index) ? positions_[static_cast<std::size_t>(index)] : Vector3(0.0f);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (ValidIndex(index)) positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

}  // namespace engine::render

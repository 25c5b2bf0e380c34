#pragma once

#include <span>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/render/strip_renderer.h"

namespace engine::render {

// A strip through a list of points, in world space or in its object's space, with a width and a
// colour that run from the first point to the last.
class LineRenderer final : public StripRenderer {
 public:
  // Content fields: those of every strip, and "positions", "useWorldSpace", "loop".
  static void Describe(assets::TypeDescription<LineRenderer>& d);

  int PositionCount() const noexcept { return static_cast<int>(positions_.size()); }
  // New points start at the origin; negative counts are taken as 0.
  void SetPositionCount(int count);
  // An index outside the line is ignored (reads the origin) with a warning.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  void SetPositions(std::span<const Vector3> positions);
  std::span<const Vector3> Positions() const noexcept { return positions_; }

  bool UseWorldSpace() const noexcept { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  bool Loop() const noexcept { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

 private:
  bool ValidIndex(int index) const;

  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
};

}  // namespace engine::render

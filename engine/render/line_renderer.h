#pragma once

#include <span>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"

namespace engine::render {

// A strip through a list of points, in world space or in its object's space, with a width and a
// colour that run from the first point to the last.
class LineRenderer final : public Renderer {
 public:
  // Content fields: those of every renderer, and "positions", "useWorldSpace", "loop",
  // "startWidth", "endWidth", "startColor", "endColor".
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
  float StartWidth() const noexcept { return startWidth_; }
  void SetStartWidth(float width) { startWidth_ = width; }
  float EndWidth() const noexcept { return endWidth_; }
  void SetEndWidth(float width) { endWidth_ = width; }
  const Color& StartColor() const noexcept { return startColor_; }
  void SetStartColor(const Color& color) { startColor_ = color; }
  const Color& EndColor() const noexcept { return endColor_; }
  void SetEndColor(const Color& color) { endColor_ = color; }

 private:
  bool ValidIndex(int index) const;

  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Color startColor_ = Colors::White;
  Color endColor_ = Colors::White;
};

}  // namespace engine::render

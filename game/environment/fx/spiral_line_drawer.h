#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/describe.h"
#include "engine/assets/enum_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"

namespace FX {

// Draws a spiral into a line, in the line's own space: a point every `_step` units along the
// chosen local axis, circling it at `_radius` and turning `_angleStep` degrees from one point to
// the next. The line gets |length / step| points, rounded to the nearest whole number with
// halves to even (5 units at the default 0.2 step: 25 points).
class SpiralLineDrawer final : public engine::Component {
 public:
  enum class Direction : std::int32_t { X = 0, Y = 1, Z = 2 };

  static void Describe(engine::assets::TypeDescription<SpiralLineDrawer>& d);

  void SetLength(float length);
  // The number of points a spiral of that length gets (0 when the step is 0).
  int PointCount(float length) const;

 private:
  void Draw();

  float _lenght = 5.0f;
  float _radius = 0.5f;
  float _step = 0.2f;
  float _angleStep = 25.0f;
  Direction _direction = Direction::Z;
  engine::Ref<engine::render::LineRenderer> _line;
  bool _stepWarned = false;
};

}  // namespace FX

template <>
struct engine::assets::EnumNames<FX::SpiralLineDrawer::Direction> {
  using T = FX::SpiralLineDrawer::Direction;
  static constexpr EnumEntry<T> kEntries[] = {{"X", T::X}, {"Y", T::Y}, {"Z", T::Z}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

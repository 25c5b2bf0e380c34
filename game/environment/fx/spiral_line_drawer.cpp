#include "game/environment/fx/spiral_line_drawer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace FX {

void SpiralLineDrawer::Describe(engine::assets::TypeDescription<SpiralLineDrawer>& d) {
  d.Field("_lenght", &SpiralLineDrawer::_lenght)
      .Field("_radius", &SpiralLineDrawer::_radius)
      .Field("_step", &SpiralLineDrawer::_step)
      .Field("_angleStep", &SpiralLineDrawer::_angleStep)
      .Field("_direction", &SpiralLineDrawer::_direction)
      .Field("_line", &SpiralLineDrawer::_line);
}

void SpiralLineDrawer::SetLength(float length) {
  _lenght = length;
  Draw();
}

int SpiralLineDrawer::PointCount(float length) const {
  if (_step == 0.0f) return 0;
  // The quotient stays a float: 0.7 / 0.2 is exactly 3.5 in floats (4 points), a little less in
  // doubles (3). nearbyint rounds halves to even in the default rounding mode.
  const float steps = std::fabs(length / _step);
  return static_cast<int>(std::nearbyint(steps));
}

void SpiralLineDrawer::Draw() {
  engine::render::LineRenderer* line = _line.Get();
  if (line == nullptr) return;
  if (_step == 0.0f && !_stepWarned) {
    _stepWarned = true;
    engine::Log::Warning("SpiralLineDrawer:: \"" + GetGameObject().Path() +
                         "\" has a step of 0; its spiral has no points.");
  }
  const int count = PointCount(_lenght);
  line->SetPositionCount(count);
  const float angle = _angleStep * 3.14159265358979f / 180.0f;
  const float cosA = std::cos(angle);
  const float sinA = std::sin(angle);
  // The cross-section offset (a, b): (x, y) about Z, (x, z) about Y, (y, z) about X.
  float a = _radius;
  float b = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float along = static_cast<float>(i) * _step;
    engine::Vector3 point(0.0f);
    switch (_direction) {
      case Direction::X:
        point = {along, a, b};
        break;
      case Direction::Y:
        point = {a, along, b};
        break;
      case Direction::Z:
        point = {a, b, along};
        break;
    }
    line->SetPosition(i, point);
    const float nextA = a * cosA - b * sinA;
    b = b * cosA + a * sinA;
    a = nextA;
  }
}

}  // namespace FX

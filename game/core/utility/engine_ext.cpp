#include "game/core/utility/engine_ext.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <random>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_name.h"
#include "engine/ui/rect_transform.h"

namespace Utility {

std::string EngineExt::ShortTypeName(const std::type_info& type) {
  const std::string full = engine::TypeName(type);
  // The last "::" outside template arguments ends the namespaces.
  std::size_t start = 0;
  int depth = 0;
  // Depth counts open template brackets, so "Utility::Table<ns::Item>" gives "Table<ns::Item>" and
  // not "Item>". Stopping one short of the end keeps full[i + 1] in range.
  for (std::size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

std::string EngineExt::ComponentName(const engine::Component& component) {
  // Applied to a reference to a polymorphic object, typeid yields the run-time class, so a derived
  // component is named as itself.
  return ShortTypeName(typeid(component)) + ":: (" + component.GetGameObject().Name() + ") ";
}

void EngineExt::WarnNotAssigned(const engine::Component& owner, const std::string& missingType,
                                std::string_view consequence) {
  engine::Log::Warning(ComponentName(owner) + "No " + missingType + " is assigned on '" +
                       owner.GetGameObject().Path() + "'; " + std::string(consequence) + ".");
}

void EngineExt::SetLeft(engine::ui::RectTransform& rect, float left) {
  rect.SetOffsetMin({left, rect.OffsetMin().y});
}
void EngineExt::SetRight(engine::ui::RectTransform& rect, float right) {
  rect.SetOffsetMax({-right, rect.OffsetMax().y});
}
void EngineExt::SetTop(engine::ui::RectTransform& rect, float top) {
  rect.SetOffsetMax({rect.OffsetMax().x, -top});
}
void EngineExt::SetBottom(engine::ui::RectTransform& rect, float bottom) {
  rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}

void EngineExt::WarnNoMembers(const std::string& enumType) {
  engine::Log::Warning("EngineExt:: " + enumType +
                       " names no values to draw from; RandomEnumValue gives its zero value.");
}

void EngineExt::Clear(engine::Transform& transform) {
  transform.SetLocalPosition(engine::Vector3(0.0f));
  transform.SetLocalRotation(engine::IdentityRotation);
  transform.SetLocalScale(engine::Vector3(1.0f));
}

engine::Quaternion EngineExt::ClampXAxis(const engine::Quaternion& rotation, float minX,
                                         float maxX) {
  // q and -q are the same rotation; with w >= 0 the angle below lies in (-180, 180].
  const engine::Quaternion q = rotation.w < 0.0f ? -rotation : rotation;
  const float angle = 2.0f * glm::degrees(std::atan2(q.x, q.w));
  // std::clamp needs its lower bound first, so limits given in reverse order are swapped here.
  const float clamped = std::clamp(angle, std::min(minX, maxX), std::max(minX, maxX));
  // Scaled so that w stays, x / w becomes the tangent of the half angle.
  engine::Quaternion result(q.w, q.w * std::tan(glm::radians(clamped) * 0.5f), q.y, q.z);
  const float length = glm::length(result);
  if (length < 1e-6f) {
    // A half turn about x alone: nothing of it is left to scale, so build the clamped turn.
    return engine::Euler(engine::Vector3(clamped, 0.0f, 0.0f));
  }
  // Changing x alone breaks the unit length, so it is restored here. A pitch of 60 degrees limited
  // to 45 has w 0.866 and x 0.5; x becomes 0.866 × tan(22.5°) = 0.359, the length is 0.937, and
  // the result is w 0.924, x 0.383, a turn of 45 degrees.
  return result / length;
}

std::optional<engine::Color> EngineExt::HexToColor(std::string_view text) {
  if (text.size() != 6) return std::nullopt;
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    unsigned byte = 0;
    const char* first = text.data() + 2 * i;
    const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
    // A pair such as "8G" parses its first digit without an error but stops early, so the end
    // position has to be checked as well.
    if (error != std::errc{} || end != first + 2) return std::nullopt;
    channels[i] = static_cast<float>(byte) / 255.0f;
  }
  return engine::Color{channels[0], channels[1], channels[2], 1.0f};
}

engine::Color EngineExt::MoveTowards(const engine::Color& color, const engine::Color& target,
                                     float step) {
  const auto toward = [step](float from, float to) {
    // Within one step the target itself is returned, so repeated calls land on it exactly instead
    // of swinging around it: with a step of 0.25, 0.5 goes to 0.75 and then to 1.
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
  };
  return {toward(color.r, target.r), toward(color.g, target.g), toward(color.b, target.b),
          toward(color.a, target.a)};
}

bool EngineExt::Contains(std::uint32_t layerMask, int layer) {
  // Shifting a 32-bit value by a negative count or by 32 or more is undefined, so such layers must
  // be turned away before the shift.
  if (layer < 0 || layer >= engine::GameObject::kLayerCount) return false;
  return (layerMask & (std::uint32_t{1} << layer)) != 0;
}

std::optional<int> EngineExt::MaskToLayer(std::uint32_t layerMask) {
  if (layerMask == 0) return std::nullopt;
  // The bit width is the position of the highest set bit plus one: mask 0b1010 has width 4 and
  // gives layer 3. An empty mask would give -1, hence the early return.
  return static_cast<int>(std::bit_width(layerMask)) - 1;
}

void EngineExt::Stop(const engine::RoutineHandle& routine, engine::Component* component) {
  if (component != nullptr && routine) component->StopRoutine(routine);
}

std::string EngineExt::GenerateUniqueId(const engine::GameObject& object) {
  std::random_device device;
  std::uint8_t bytes[16];
  for (int i = 0; i < 16; i += 4) {
    const std::uint32_t bits = device();
    // Each 32-bit draw fills four bytes, lowest first, so four draws cover all sixteen.
    for (int j = 0; j < 4; ++j)
      bytes[i + j] = static_cast<std::uint8_t>(bits >> (8 * j));
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4: random
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // the standard variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id = object.Name() + "_";
  for (int i = 0; i < 16; ++i) {
    // Two digits a byte, so hyphens before bytes 4, 6, 8 and 10 make groups of 8, 4, 4, 4 and 12
    // digits.
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += kHex[bytes[i] >> 4];
    id += kHex[bytes[i] & 0x0f];
  }
  return id;
}

std::string EngineExt::GenerateUniqueIdByName(const engine::GameObject& object) {
  // This draw comes from the engine's generator and so advances its sequence, unlike
  // GenerateUniqueId, which reads the random device.
  const std::int64_t number = object.InstanceId() + engine::Random::Range(0, INT_MAX);
  return object.Name() + "_" + std::to_string(number);
}

int EngineExt::ToSortHash(const engine::Vector3& position) {
  const double scaled = std::trunc(static_cast<double>(position.y) * SortHashMult);
  // Clamping does not remove a NaN, and converting one to int is undefined, so it is caught first.
  // An ordinary height of 1.239 scales to 123.9 and sorts as 123.
  if (std::isnan(scaled)) return 0;
  return static_cast<int>(std::clamp(scaled, double{INT_MIN}, double{INT_MAX}));
}

engine::Vector2 EngineExt::FindNearestPointOnRay(const engine::Vector2& origin,
                                                 const engine::Vector2& direction,
                                                 const engine::Vector2& point) {
  const float length = glm::length(direction);
  if (length <= 1e-5f) return origin;
  const engine::Vector2 unit = direction / length;
  // The dot product is the signed distance along the line: from origin (0, 0) with direction (2,
  // 0), the point (3, 4) gives 3 and so (3, 0). A negative distance gives a point behind the
  // origin.
  return origin + unit * glm::dot(point - origin, unit);
}

}  // namespace Utility

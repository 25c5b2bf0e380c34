#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/enum_names.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine::ui {
class RectTransform;
}

namespace Utility {

// Small helpers around components, objects, transforms and layers.
class EngineExt {
 public:
  // The height factor of `ToSortHash`.
  static constexpr float SortHashMult = 100.0f;

  // Present, enabled and on an object that is active in the hierarchy.
  static bool IsActive(const engine::Component* component) {
    return component != nullptr && component->IsActiveAndEnabled();
  }
  // Present and active in the hierarchy.
  static bool IsActive(const engine::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
  }
  template <class T>
  static bool IsActive(const engine::Ref<T>& target) {
    return IsActive(target.Get());
  }

  // "<Class>:: (<object name>) ", the start of a message about a component. The class is the
  // component's own, most derived one, without its namespace.
  static std::string ComponentName(const engine::Component& component);
  // "<Class>:: (<asset name>) " for a configuration asset.
  template <class T>
  requires requires(const T& asset) {
    { asset.AssetName() } -> std::convertible_to<std::string_view>;
  }
  static std::string ConfigAssetName(const T& asset) {
    return ShortTypeName(typeid(asset)) + ":: (" + std::string(asset.AssetName()) + ") ";
  }
  // Logs a warning that `owner` has no T set where it needs one, and what happens instead
  // (`consequence`, for example "it shows nothing").
  template <class T>
  static void ComponentNotAssigned(const engine::Component& owner, std::string_view consequence) {
    WarnNotAssigned(owner, ShortTypeName(typeid(T)), consequence);
  }

  template <class T>
  static T* GetComponentInParent(const engine::GameObject& object) {
    return object.GetComponentInParent<T>();
  }
  template <class T>
  static T* GetComponentInParent(const engine::Component& component) {
    return component.GetGameObject().GetComponentInParent<T>();
  }
  template <class T, class... Args>
  static T& AddComponent(engine::GameObject& object, Args&&... args) {
    return object.AddComponent<T>(std::forward<Args>(args)...);
  }
  template <class T, class... Args>
  static T& AddComponent(const engine::Component& component, Args&&... args) {
    return component.GetGameObject().AddComponent<T>(std::forward<Args>(args)...);
  }
  // The object's first T, or a new default one if it has none.
  template <class T>
  static T& GetAddComponent(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
  }
  template <class T>
  static T& GetAddComponent(const engine::Component& component) {
    return GetAddComponent<T>(component.GetGameObject());
  }

  // A uniformly drawn member of T, from the engine's generator: one of the values content files
  // name it by, each once even if it has several names.
  template <engine::assets::NamedEnum T>
  static T RandomEnumValue() {
    std::vector<T> members;
    for (const auto& entry : engine::assets::EnumNames<T>::Entries()) {
      if (std::find(members.begin(), members.end(), entry.value) == members.end())
        members.push_back(entry.value);
    }
    if (members.empty()) {
      WarnNoMembers(ShortTypeName(typeid(T)));
      return T{};
    }
    const auto count = static_cast<int>(members.size());
    return members[static_cast<std::size_t>(engine::Random::Range(0, count))];
  }

  // Local position 0, local rotation identity, local scale 1.
  static void Clear(engine::Transform& transform);

  // The rotation with its turn about the x axis limited to [minX, maxX] degrees. Meant for a
  // rotation that only pitches, such as a camera's local rotation; other turns it carries are
  // kept as they are, not re-derived.
  static engine::Quaternion ClampXAxis(const engine::Quaternion& rotation, float minX, float maxX);

  // Bit n of a mask stands for layer n. Layers outside 0..31 are in no mask.
  static bool Contains(std::uint32_t layerMask, int layer);
  // The layer of a one-layer mask (the highest layer of a mask of several); none for an empty
  // mask.
  static std::optional<int> MaskToLayer(std::uint32_t layerMask);

  // Six hexadecimal digits, two each for red, green and blue ("FF8000"), alpha 1; none for any
  // other text.
  static std::optional<engine::Color> HexToColor(std::string_view text);
  // Each channel, alpha too, moved toward the target's by at most `step`, never past it.
  static engine::Color MoveTowards(const engine::Color& color, const engine::Color& target,
                                   float step);

  // One edge of an interface rectangle, as an offset from its anchors, the other three kept:
  // left and bottom as offsets, right and top as insets (positive inwards).
  static void SetLeft(engine::ui::RectTransform& rect, float left);
  static void SetRight(engine::ui::RectTransform& rect, float right);
  static void SetTop(engine::ui::RectTransform& rect, float top);
  static void SetBottom(engine::ui::RectTransform& rect, float bottom);

  // Stops the routine if both it and the component are there; does nothing otherwise.
  static void Stop(const engine::RoutineHandle& routine, engine::Component* component);

  // "<name>_<a new random identifier in the 8-4-4-4-12 hexadecimal form>"; unrelated to the
  // seeded game generator, so identifiers differ from run to run.
  static std::string GenerateUniqueId(const engine::GameObject& object);
  // "<name>_<instance id + a random number in [0, 2147483647)>", summed in 64 bits.
  static std::string GenerateUniqueIdByName(const engine::GameObject& object);

  // The integer part of position.y × `SortHashMult`, for ordering by height; saturates at the
  // ends of the int range, and a NaN height sorts as 0.
  static int ToSortHash(const engine::Vector3& position);

  // The point of the line through `origin` along `direction` that is nearest to `point`. A
  // direction shorter than 1e-5 counts as none, which gives the origin.
  static engine::Vector2 FindNearestPointOnRay(const engine::Vector2& origin,
                                               const engine::Vector2& direction,
                                               const engine::Vector2& point);

 private:
  static std::string ShortTypeName(const std::type_info& type);
  static void WarnNoMembers(const std::string& enumType);
  static void WarnNotAssigned(const engine::Component& owner, const std::string& missingType,
                              std::string_view consequence);
};

}  // namespace Utility

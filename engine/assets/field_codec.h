#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/enum_names.h"
#include "engine/assets/read_context.h"
#include "engine/assets/type_description.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

// How each kind of field is written in a content file:
//
//   bool                  true / false
//   integers              a whole number in the type's range
//   float, double         any number
//   std::string           "text"
//   Vector2/3/4           [x, y] / [x, y, z] / [x, y, z, w]
//   Quaternion            [pitch, yaw, roll] in degrees, or [x, y, z, w]
//   Color                 "#rrggbb", "#rrggbbaa", or [r, g, b] / [r, g, b, a] in 0..1
//   enumerations          "ValueName"
//   std::vector<T>        [ ...values of T... ]
//   std::optional<T>      null, or a value of T
//   Ref<GameObject>       the local id of an object of the same file, or null
//   Ref<Transform>        the same; the object's transform
//   Ref<T> (components)   the same; the first component of that object that is a T
//   const T* (assets)     "path/under/assets.json", or null
//   described records     { "Field": value, ... } (types with a static Describe)
namespace engine::assets {

// Loads the asset at `path` for a field, reporting a missing or failed asset in `context`; null
// if there is none. Checks that the asset is a `wanted`.
const Asset* LoadAssetForField(ReadContext& context, const std::string& path,
                               const std::function<bool(const Asset&)>& isWanted,
                               const std::string& wantedName);

template <class T>
struct FieldCodec {
  static_assert(Described<T>, "this field type cannot be read from content files");
  static std::string Name() { return TypeName<T>(); }
  static void Read(const Json& v, T& out, ReadContext& context) {
    DescriptionOf<T>().ReadFields(&out, v, context, true);
  }
};

template <>
struct FieldCodec<bool> {
  static std::string Name() { return "bool"; }
  static void Read(const Json& v, bool& out, ReadContext& context) {
    if (!v.is_boolean()) return context.Mismatch("true or false", v);
    out = v.get<bool>();
  }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
  static std::string Name() { return "integer"; }
  static void Read(const Json& v, T& out, ReadContext& context) {
    const std::string expected = "a whole number from " +
                                 std::to_string(std::numeric_limits<T>::min()) + " to " +
                                 std::to_string(std::numeric_limits<T>::max());
    if (v.is_number_unsigned()) {
      const auto value = v.get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
        return context.Mismatch(expected, v);
      }
      out = static_cast<T>(value);
    } else if (v.is_number_integer()) {
      const auto value = v.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (value < 0) return context.Mismatch(expected, v);
        if (static_cast<std::uint64_t>(value) > std::numeric_limits<T>::max()) {
          return context.Mismatch(expected, v);
        }
      } else if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                 value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
        return context.Mismatch(expected, v);
      }
      out = static_cast<T>(value);
    } else {
      context.Mismatch(expected, v);
    }
  }
};

template <class T>
requires std::is_floating_point_v<T>
struct FieldCodec<T> {
  static std::string Name() { return "number"; }
  static void Read(const Json& v, T& out, ReadContext& context) {
    if (!v.is_number()) return context.Mismatch("a number", v);
    out = v.get<T>();
  }
};

template <>
struct FieldCodec<std::string> {
  static std::string Name() { return "string"; }
  static void Read(const Json& v, std::string& out, ReadContext& context) {
    if (!v.is_string()) return context.Mismatch("a string", v);
    out = v.get<std::string>();
  }
};

namespace detail {
// Reads an array of exactly `count` numbers into `out`; false (reported) otherwise.
bool ReadNumbers(const Json& v, float* out, std::size_t count, ReadContext& context,
                 std::string_view expected);
}  // namespace detail

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  static std::string Name() { return "vector of " + std::to_string(N); }
  static void Read(const Json& v, glm::vec<N, float, glm::defaultp>& out, ReadContext& context) {
    glm::vec<N, float, glm::defaultp> read{};
    if (detail::ReadNumbers(v, &read[0], N, context,
                            "an array of " + std::to_string(N) + " numbers")) {
      out = read;
    }
  }
};

template <>
struct FieldCodec<Quaternion> {
  static std::string Name() { return "rotation"; }
  static void Read(const Json& v, Quaternion& out, ReadContext& context);
};

template <>
struct FieldCodec<Color> {
  static std::string Name() { return "colour"; }
  static void Read(const Json& v, Color& out, ReadContext& context);
};

template <NamedEnum E>
struct FieldCodec<E> {
  static std::string Name() { return "one of " + Names(); }
  static std::string Names() {
    std::string names;
    for (const auto& entry : EnumNames<E>::Entries()) {
      if (!names.empty()) names += ", ";
      names += entry.name;
    }
    return names;
  }
  static void Read(const Json& v, E& out, ReadContext& context) {
    if (!v.is_string()) return context.Mismatch("one of " + Names(), v);
    const auto& name = v.get_ref<const std::string&>();
    std::vector<std::string> known;
    for (const auto& entry : EnumNames<E>::Entries()) {
      if (entry.name == name) {
        out = entry.value;
        return;
      }
      known.emplace_back(entry.name);
    }
    context.Error("\"" + name + "\" is not one of " + Names(), DidYouMean(name, known));
  }
};

namespace detail {
template <class T>
inline constexpr bool kIsReference = false;
template <class T>
inline constexpr bool kIsReference<Ref<T>> = true;
template <class A>
inline constexpr bool kIsReference<const A*> = std::is_base_of_v<Asset, A>;
}  // namespace detail

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string Name() { return "list of " + FieldCodec<T>::Name(); }
  static void Read(const Json& v, std::vector<T>& out, ReadContext& context) {
    if (!v.is_array()) return context.Mismatch("a list", v);
    out.clear();
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      ReadContext::Place place(context, i);
      // A single reference may be unset, but a list holds the things it lists: a null in one is
      // a slot the game would find empty when it comes to it.
      if constexpr (detail::kIsReference<T>) {
        if (v[i].is_null()) {
          context.Error("expected " + FieldCodec<T>::Name() +
                        ", found null: a list of references "
                        "holds no empty slots");
          continue;
        }
      }
      FieldCodec<T>::Read(v[i], out.emplace_back(), context);
    }
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static std::string Name() { return FieldCodec<T>::Name() + " or null"; }
  static void Read(const Json& v, std::optional<T>& out, ReadContext& context) {
    if (v.is_null()) {
      out.reset();
      return;
    }
    T value{};
    const std::size_t before = context.ErrorCount();
    FieldCodec<T>::Read(v, value, context);
    if (context.ErrorCount() == before) out = std::move(value);
  }
};

namespace detail {
// The object a reference field names, or null (reported unless the field is null).
GameObject* ReadObjectId(const Json& v, ReadContext& context, bool& isNull);
}  // namespace detail

template <class T>
struct FieldCodec<Ref<T>> {
  static std::string Name() { return "reference to " + TypeName<T>(); }
  static void Read(const Json& v, Ref<T>& out, ReadContext& context) {
    bool isNull = false;
    GameObject* object = detail::ReadObjectId(v, context, isNull);
    if (isNull) {
      out = nullptr;
      return;
    }
    if (object == nullptr) return;
    if constexpr (std::is_same_v<T, GameObject>) {
      out = Ref<T>(*object);
    } else if constexpr (std::is_same_v<T, Transform>) {
      out = Ref<T>(object->GetTransform());
    } else {
      T* found = object->GetComponent<T>();
      if (found == nullptr) {
        return context.Error("object " + v.dump() + " (\"" + object->Name() + "\") has no " +
                             TypeName<T>());
      }
      out = Ref<T>(*found);
    }
  }
};

template <class A>
requires std::is_base_of_v<Asset, A>
struct FieldCodec<const A*> {
  static std::string Name() { return "path of a " + TypeName<A>() + " asset"; }
  static void Read(const Json& v, const A*& out, ReadContext& context) {
    if (v.is_null()) {
      out = nullptr;
      return;
    }
    if (!v.is_string()) return context.Mismatch("the path of a " + TypeName<A>() + " asset", v);
    const Asset* asset = LoadAssetForField(
        context, v.get<std::string>(),
        [](const Asset& a) { return dynamic_cast<const A*>(&a) != nullptr; }, TypeName<A>());
    if (asset != nullptr) out = dynamic_cast<const A*>(asset);
  }
};

}  // namespace engine::assets

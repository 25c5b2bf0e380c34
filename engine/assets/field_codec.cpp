/*
 * Reads number lists, object references, rotations and colours from JSON values. Each reader
 * checks the shape first and reports a mismatch through the context; the rotation and colour
 * readers assign their output only after the whole value has been read.
 */
#include "engine/assets/field_codec.h"

#include <charconv>

namespace engine::assets {

namespace detail {

// A failure partway leaves the earlier elements of `out` written, so the callers below pass locals
// and copy them on success.
bool ReadNumbers(const Json& v, float* out, std::size_t count, ReadContext& context,
                 std::string_view expected) {
  if (!v.is_array() || v.size() != count) {
    context.Mismatch(expected, v);
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!v[i].is_number()) {
      context.Mismatch(expected, v);
      return false;
    }
    out[i] = v[i].get<float>();
  }
  return true;
}

// Null is returned both for a null in the file and for a failure; `isNull` tells them apart, and
// only failures are reported.
GameObject* ReadObjectId(const Json& v, ReadContext& context, bool& isNull) {
  isNull = v.is_null();
  if (isNull) return nullptr;
  // A number written as 3.0 is a float to the parser and is refused here.
  if (!v.is_number_integer()) {
    context.Mismatch("the id of an object in this file, or null", v);
    return nullptr;
  }
  if (!context.CanResolveObjects()) {
    context.Error("object references only work inside scenes and templates");
    return nullptr;
  }
  GameObject* object = context.ResolveObject(v.get<std::int64_t>());
  if (object == nullptr) context.Error("no object with id " + v.dump());
  return object;
}

}  // namespace detail

void FieldCodec<Quaternion>::Read(const Json& v, Quaternion& out, ReadContext& context) {
  constexpr std::string_view expected =
      "[pitch, yaw, roll] in degrees or a quaternion [x, y, z, w]";
  if (v.is_array() && v.size() == 3) {
    Vector3 degrees{};
    if (detail::ReadNumbers(v, &degrees[0], 3, context, expected)) out = Euler(degrees);
  } else if (v.is_array() && v.size() == 4) {
    float q[4];
    if (!detail::ReadNumbers(v, q, 4, context, expected)) return;
    // The file puts w last, while the constructor takes it first.
    const Quaternion read(q[3], q[0], q[1], q[2]);
    const float length = glm::length(read);
    // Dividing by a length near zero would give unusable values. Other lengths are normalised: [0,
    // 0, 0, 2] has length 2 and becomes the identity.
    if (length < 1e-6f) return context.Error("a rotation quaternion cannot be all zero");
    out = read / length;
  } else {
    context.Mismatch(expected, v);
  }
}

void FieldCodec<Color>::Read(const Json& v, Color& out, ReadContext& context) {
  constexpr std::string_view expected = "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0..1";
  if (v.is_string()) {
    const auto& text = v.get_ref<const std::string&>();
    if (text.size() != 7 && text.size() != 9) return context.Mismatch(expected, v);
    if (text[0] != '#') return context.Mismatch(expected, v);
    // Alpha starts at 1, so the forms without it come out opaque.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // "#ff8000" has 7 characters and so 3 channels, read at offsets 1, 3 and 5: 255, 128 and 0
    // become 1.0, about 0.502 and 0.
    const std::size_t count = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
      unsigned value = 0;
      const char* first = text.data() + 1 + 2 * i;
      const auto [end, error] = std::from_chars(first, first + 2, value, 16);
      // from_chars stops quietly at the first character that is not a hex digit, so "1g" yields 1;
      // comparing `end` catches that.
      if (error != std::errc() || end != first + 2) return context.Mismatch(expected, v);
      channels[i] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
  } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (detail::ReadNumbers(v, channels, v.size(), context, expected)) {
      out = {channels[0], channels[1], channels[2], channels[3]};
    }
  } else {
    context.Mismatch(expected, v);
  }
}

}  // namespace engine::assets

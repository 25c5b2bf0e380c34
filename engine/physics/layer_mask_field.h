#pragma once

#include <string>

#include "engine/assets/field_codec.h"
#include "engine/physics/layers.h"

// A layer mask field is written as the list of its layers, [0, 9], or as the mask's bits in one
// whole number (4294967295 for every layer). A layer outside 0..31 is an error of the content
// and is left out.
template <>
struct engine::assets::FieldCodec<engine::physics::LayerMask> {
  static std::string Name() { return "layer mask"; }
  static void Read(const Json& v, engine::physics::LayerMask& out, ReadContext& context);
};

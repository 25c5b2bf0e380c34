#pragma once

#include <string>

#include "engine/assets/field_codec.h"
#include "engine/core/layer_mask.h"

// A layer mask field is written as the list of its layers, each a number from 0 to 31:
// `"_layers": [0, 9, 10]`; `[]` is the empty mask. A layer outside the range is an error of the
// content and is left out.
template <>
struct engine::assets::FieldCodec<engine::LayerMask> {
  static std::string Name() { return "list of layers"; }
  static void Read(const Json& v, engine::LayerMask& out, ReadContext& context);
};

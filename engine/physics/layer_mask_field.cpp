#include "engine/physics/layer_mask_field.h"

#include <nlohmann/json.hpp>

void engine::assets::FieldCodec<engine::physics::LayerMask>::Read(const Json& v,
                                                                  engine::physics::LayerMask& out,
                                                                  ReadContext& context) {
  if (v.is_number_unsigned()) {
    const auto bits = v.get<std::uint64_t>();
    if (bits > 0xFFFFFFFFu) return context.Mismatch("a mask of 32 bits", v);
    out = {static_cast<std::uint32_t>(bits)};
    return;
  }
  if (!v.is_array()) return context.Mismatch("a list of layers (0 to 31) or a whole number", v);
  engine::physics::LayerMask read = engine::physics::LayerMask::None();
  for (std::size_t i = 0; i < v.size(); ++i) {
    ReadContext::Place place(context, i);
    int layer = -1;
    const std::size_t errors = context.ErrorCount();
    FieldCodec<int>::Read(v[i], layer, context);
    if (context.ErrorCount() != errors) continue;
    if (layer < 0 || layer > 31) {
      context.Error("layer " + std::to_string(layer) + " is not one of 0 to 31");
      continue;
    }
    read = read.With(layer);
  }
  out = read;
}

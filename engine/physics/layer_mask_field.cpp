/*
 * Reads a layer mask from a JSON list of layer numbers; anything but a list is reported and leaves
 * the target unchanged.
 */
#include "engine/physics/layer_mask_field.h"

#include <nlohmann/json.hpp>

void engine::assets::FieldCodec<engine::physics::LayerMask>::Read(const Json& v,
                                                                  engine::physics::LayerMask& out,
                                                                  ReadContext& context) {
  if (!v.is_array()) return context.Mismatch("a list of layers (numbers from 0 to 31)", v);
  engine::physics::LayerMask mask = engine::physics::LayerMask::None();
  for (std::size_t i = 0; i < v.size(); ++i) {
    ReadContext::Place place(context, i);
    const Json& layer = v[i];
    // The type is checked before the value is read, and the range in 64 bits, so 4294967296 is
    // refused instead of wrapping to layer 0.
    if (!layer.is_number_integer() || layer.get<std::int64_t>() < 0 ||
        layer.get<std::int64_t>() >= 32) {
      context.Mismatch("a layer from 0 to 31", layer);
      continue;
    }
    mask = mask.With(static_cast<int>(layer.get<std::int64_t>()));
  }
  out = mask;
}

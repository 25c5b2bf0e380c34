#include "engine/assets/layer_mask_field.h"

#include <nlohmann/json.hpp>

void engine::assets::FieldCodec<engine::LayerMask>::Read(const Json& v, engine::LayerMask& out,
                                                         ReadContext& context) {
  if (!v.is_array()) return context.Mismatch("a list of layers (numbers from 0 to 31)", v);
  engine::LayerMask mask = engine::LayerMask::None();
  for (std::size_t i = 0; i < v.size(); ++i) {
    ReadContext::Place place(context, i);
    const Json& layer = v[i];
    if (!layer.is_number_integer() || layer.get<std::int64_t>() < 0 ||
        layer.get<std::int64_t>() >= 32) {
      context.Mismatch("a layer from 0 to 31", layer);
      continue;
    }
    mask = mask.With(static_cast<int>(layer.get<std::int64_t>()));
  }
  out = mask;
}

/*
 * Ties the field names used in content files to members of the sample types, and enters the
 * component and the asset in the global type registry. The Describe functions pair each name with
 * a pointer to member, so a field's type comes from its C++ declaration.
 */
#include "apps/tools/sample_types.h"

#include "engine/assets/type_registry.h"

namespace samples {

void Gust::Describe(engine::assets::TypeDescription<Gust>& d) {
  d.Field("Strength", &Gust::Strength).Field("Direction", &Gust::Direction);
}

void SampleSettings::Describe(engine::assets::TypeDescription<SampleSettings>& d) {
  d.Field("Title", &SampleSettings::Title)
      .Field("Rounds", &SampleSettings::Rounds)
      .Field("Forecast", &SampleSettings::Forecast);
}

// As a static member this can take pointers to the private fields. The names keep their leading
// underscore, and content files must spell them the same way.
void SampleAllKinds::Describe(engine::assets::TypeDescription<SampleAllKinds>& d) {
  d.Field("_enabled", &SampleAllKinds::_enabled)
      .Field("_count", &SampleAllKinds::_count)
      .Field("_port", &SampleAllKinds::_port)
      .Field("_speed", &SampleAllKinds::_speed)
      .Field("_precise", &SampleAllKinds::_precise)
      .Field("_label", &SampleAllKinds::_label)
      .Field("_offset", &SampleAllKinds::_offset)
      .Field("_weights", &SampleAllKinds::_weights)
      .Field("_turn", &SampleAllKinds::_turn)
      .Field("_tint", &SampleAllKinds::_tint)
      .Field("_weather", &SampleAllKinds::_weather)
      .Field("_steps", &SampleAllKinds::_steps)
      .Field("_limit", &SampleAllKinds::_limit)
      .Field("_target", &SampleAllKinds::_target)
      .Field("_anchor", &SampleAllKinds::_anchor)
      .Field("_partner", &SampleAllKinds::_partner)
      .Field("_path", &SampleAllKinds::_path)
      .Field("_settings", &SampleAllKinds::_settings)
      .Field("_spawn", &SampleAllKinds::_spawn)
      .Field("_gust", &SampleAllKinds::_gust)
      .Field("_gusts", &SampleAllKinds::_gusts);
}

// Call this before loading content that uses these types, as ValidateContent does. Gust and
// Weather aren't registered, since they occur only as values inside the fields of the other two.
void RegisterSampleTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<SampleAllKinds>("SampleAllKinds");
  registry.AddAsset<SampleSettings>("SampleSettings");
}

}  // namespace samples

/*
 * Describes the beam records for the asset system. The base record adds no field to the continuous
 * one, and each element record adds a single field, its rate or its threshold.
 */
#include "game/hands/config/beam_hand_config.h"

namespace Data::Hands {

// No field of its own: the class differs from its base by the value its constructor passes up for
// `_puppetPushForce`.
void BeamHandConfig::Describe(engine::assets::TypeDescription<BeamHandConfig>& d) {
  d.Inherit<ContinuousHandConfig>();
}

void BlackHoleHandConfig::Describe(engine::assets::TypeDescription<BlackHoleHandConfig>& d) {
  d.Inherit<BeamHandConfig>().Field("_blackHoleExpandSpeed",
                                    &BlackHoleHandConfig::_blackHoleExpandSpeed);
}

void GlassHandConfig::Describe(engine::assets::TypeDescription<GlassHandConfig>& d) {
  d.Inherit<BeamHandConfig>().Field("_glassPerSecond", &GlassHandConfig::_glassPerSecond);
}

void IceHandConfig::Describe(engine::assets::TypeDescription<IceHandConfig>& d) {
  d.Inherit<BeamHandConfig>().Field("_icePerSecond", &IceHandConfig::_icePerSecond);
}

void MeltHandConfig::Describe(engine::assets::TypeDescription<MeltHandConfig>& d) {
  d.Inherit<BeamHandConfig>().Field("_meltPerSecond", &MeltHandConfig::_meltPerSecond);
}

void MetalLiquidHandConfig::Describe(engine::assets::TypeDescription<MetalLiquidHandConfig>& d) {
  d.Inherit<BeamHandConfig>().Field("_metalPerSecond", &MetalLiquidHandConfig::_metalPerSecond);
}

// Compared with a ratio of current to maximum health, so useful values lie between 0 and 1; at 1
// even an unhurt enemy qualifies.
void DarkHandConfig::Describe(engine::assets::TypeDescription<DarkHandConfig>& d) {
  d.Inherit<BeamHandConfig>().Field("_healthToDissolve", &DarkHandConfig::_healthToDissolve);
}

}  // namespace Data::Hands

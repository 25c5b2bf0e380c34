/*
 * Sweeps a sphere from the component's own transform and returns the number of hits written to the
 * caller's buffer; the base class holds the settings that a detector shares.
 */
#include "game/hands/area/cast_detector.h"

#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace Hands::Detection {

void CastDetector::Describe(engine::assets::TypeDescription<CastDetector>& d) {
  d.Field("_layers", &CastDetector::_layers).Field("_maxDistance", &CastDetector::_maxDistance);
}

void SphereCastDetector::Describe(engine::assets::TypeDescription<SphereCastDetector>& d) {
  d.Inherit<CastDetector>().Field("_radius", &SphereCastDetector::_radius);
}

int SphereCastDetector::Detect(std::span<engine::physics::RaycastHit> buffer) {
  const engine::Transform& t = GetTransform();
  // The entries below the returned count belong to this sweep, and callers read no further.
  return engine::physics::Physics::SphereCastNonAlloc({t.Position(), t.Forward()}, _radius, buffer,
                                                      _maxDistance);
}

}  // namespace Hands::Detection

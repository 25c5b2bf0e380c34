/*
 * Enters the effect components into the global type registry under text names, after the engine's
 * render types, so one call covers both.
 */
#include "game/environment/fx/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/render/content_types.h"
#include "game/environment/fx/beam_fx.h"
#include "game/environment/fx/line_fx.h"
#include "game/environment/fx/move_on_bezier_curve.h"
#include "game/environment/fx/particle_fx.h"
#include "game/environment/fx/particle_setup.h"
#include "game/environment/fx/particles_beam_fx.h"
#include "game/environment/fx/spiral_beam_fx.h"
#include "game/environment/fx/spiral_line_drawer.h"
#include "game/environment/fx/straight_beam_fx.h"

namespace FX {

void RegisterContentTypes() {
  engine::render::RegisterContentTypes();
  auto& registry = engine::assets::TypeRegistry::Global();
  // The name is given as text, apart from the class name, so renaming a class leaves its
  // registered name unchanged until the string is edited too.
  registry.AddComponent<BeamFX>("BeamFX");
  registry.AddComponent<StraightBeamFX>("StraightBeamFX");
  registry.AddComponent<SpiralBeamFX>("SpiralBeamFX");
  registry.AddComponent<ParticlesBeamFX>("ParticlesBeamFX");
  registry.AddComponent<LineFX>("LineFX");
  registry.AddComponent<ParticleFX>("ParticleFX");
  registry.AddComponent<ParticleSetup>("ParticleSetup");
  registry.AddComponent<ParticleGroupSetup>("ParticleGroupSetup");
  registry.AddComponent<SpiralLineDrawer>("SpiralLineDrawer");
  // This class is declared outside the FX namespace; the unqualified name still resolves from
  // here.
  registry.AddComponent<MoveOnBezierCurve>("MoveOnBezierCurve");
}

}  // namespace FX

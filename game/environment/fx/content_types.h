#pragma once

namespace FX {

// Registers the visual effects (beams, lines, pooled particle effects, particle stretchers, the
// spiral drawer, the Bézier mover) and the engine's render types they are built from. Safe to
// call more than once.
void RegisterContentTypes();

}  // namespace FX

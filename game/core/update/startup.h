#pragma once

namespace UpdateSys {

// The start-up hook that runs right after the first scene has loaded: starts the frame,
// physics-step, late and tick passes in the running world (once per world).
void StartUpdatePasses();

}  // namespace UpdateSys

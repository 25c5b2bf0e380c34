/*
 * Starts the frame, physics-step and late passes, then the tick pass, through their private `Init`
 * methods.
 */
#include "game/core/update/startup.h"

#include "game/core/update/tick_update_system.h"
#include "game/core/update/update_system.h"

namespace UpdateSys {

void StartUpdatePasses() {
  UpdateSystem::Init();
  TickUpdateSystem::Init();
}

}  // namespace UpdateSys

#include "engine/app/startup_splash.h"

#include <memory>

#include "engine/core/world.h"

namespace engine::app {

bool StartupSplash::IsFinished() {
  const World* world = World::Current();
  const StartupSplash* splash = world != nullptr ? world->GetSystem<StartupSplash>() : nullptr;
  return splash == nullptr || splash->Finished();
}

StartupSplash& StartupSplash::Begin(World& world) {
  if (auto* splash = world.GetSystem<StartupSplash>()) return *splash;
  return world.AddSystem(std::make_unique<StartupSplash>());
}

}  // namespace engine::app

#pragma once

namespace Envirnoment {

// Registers the props' component types with the content registry.
void RegisterObstacleTypes();

}  // namespace Envirnoment

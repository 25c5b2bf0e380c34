#pragma once

namespace Hands {

// The shooting hands and their projectiles, so that content can name them.
void RegisterShootingTypes();

}  // namespace Hands

#pragma once

namespace Hands {

// The throwing hands, their model and their projectiles.
void RegisterThrowingTypes();

}  // namespace Hands

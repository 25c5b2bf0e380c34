#pragma once

namespace Levels {

// Registers the level configuration assets and the level components with the content loader.
// Safe to call more than once.
void RegisterContentTypes();

}  // namespace Levels

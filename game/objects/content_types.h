#pragma once

namespace Levels {

// Registers the level-object tracker so that scenes can name it. Safe to call more than once.
void RegisterObjectTypes();

}  // namespace Levels

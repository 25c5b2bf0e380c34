#pragma once

// The game spells this namespace so; keep the spelling.
namespace Envirnoment {

// Registers the coins, the flying-coin effect, the finish set piece and the death trigger so
// that scenes and templates can name them. Safe to call more than once.
void RegisterContentTypes();

}  // namespace Envirnoment

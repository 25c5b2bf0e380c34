#pragma once

namespace Crafting {

// Registers the craft recipes' asset type with the global registry.
void RegisterContentTypes();

}  // namespace Crafting

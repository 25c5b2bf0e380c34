#pragma once

namespace Skins {

// Registers the skin configurations, skin lists and the skins manager with the content loader.
void RegisterContentTypes();

}  // namespace Skins

#pragma once

namespace Hands {

// Registers the hands' content types (configurations, controllers, touch widgets, beam and area
// hands, preview stands) and the engine, sound and effect types they are built from. Safe to call
// more than once.
void RegisterContentTypes();

}  // namespace Hands

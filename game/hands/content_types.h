#pragma once

namespace Hands {

// Registers the hands' content types (configurations, controllers, touch widgets) and the
// engine's interface and render types they are built from. Safe to call more than once.
void RegisterContentTypes();

}  // namespace Hands

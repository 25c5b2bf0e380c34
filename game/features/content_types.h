#pragma once

namespace Features {

// Registers the feature list, the features manager and the unlock widget with the content
// loader.
void RegisterContentTypes();

}  // namespace Features

#pragma once

namespace UI::Screens {

// Registers the screens' component types with the content loader.
void RegisterContentTypes();

}  // namespace UI::Screens

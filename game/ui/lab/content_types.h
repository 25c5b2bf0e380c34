#pragma once

namespace UI::Lab {

// Registers the laboratory's components with the global registry.
void RegisterContentTypes();

}  // namespace UI::Lab

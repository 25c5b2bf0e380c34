#pragma once

namespace UI::CraftLab {

// Registers the craft laboratory's components with the global registry.
void RegisterContentTypes();

}  // namespace UI::CraftLab

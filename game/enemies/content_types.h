#pragma once

namespace Enemies {

// Registers the enemies' content types (elements...) so that content can name them. Safe to
// call more than once.
void RegisterContentTypes();

}  // namespace Enemies

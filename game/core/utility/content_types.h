#pragma once

namespace Utility {

// Registers the utility components scenes can name. Safe to call more than once.
void RegisterContentTypes();

}  // namespace Utility

#pragma once

namespace Tweening {

// Registers the two-state tweeners and their helpers so that scenes can name them. Safe to call
// more than once.
void RegisterContentTypes();

}  // namespace Tweening

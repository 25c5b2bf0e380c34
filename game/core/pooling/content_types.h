#pragma once

namespace Pooling {

// Registers the content types of the pooling (poolers and pre-warmers) so that scenes can
// name them. Safe to call more than once.
void RegisterContentTypes();

}  // namespace Pooling

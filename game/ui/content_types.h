#pragma once

namespace UI {

// Registers the interface's components so that scenes can name them. Safe to call more than once.
void RegisterContentTypes();

}  // namespace UI

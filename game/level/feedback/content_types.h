#pragma once

namespace Feedback {

// Registers the screen's and the camera's feedback components.
void RegisterContentTypes();

}  // namespace Feedback

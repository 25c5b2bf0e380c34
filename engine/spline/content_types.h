#pragma once

namespace engine::spline {

// Registers splines and their followers with the content loader.
void RegisterContentTypes();

}  // namespace engine::spline

#pragma once

namespace engine::ui {

// Registers the interface components and the sprite asset with the content loader.
void RegisterContentTypes();

}  // namespace engine::ui

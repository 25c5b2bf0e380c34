#pragma once

namespace engine::nav {

// Registers the navigation surface and agent with the content loader.
void RegisterContentTypes();

}  // namespace engine::nav

#pragma once

namespace engine::ragdoll {

// Registers the puppet with the content loader.
void RegisterContentTypes();

}  // namespace engine::ragdoll

/*
 * Steps a booted app with the same delta each frame and passes touch scripts to its world's input
 * system.
 */
#include "engine/app/headless_backend.h"

#include "engine/input/input_system.h"

namespace engine::app {

void HeadlessBackend::Run(App& app, std::int64_t frames) const {
  for (std::int64_t i = 0; i < frames; ++i)
    app.Frame(step_);
}

void HeadlessBackend::Feed(App& app, input::TouchScript script) const {
  input::InputSystem::For(app.GetWorld()).Feed(std::move(script));
}

}  // namespace engine::app

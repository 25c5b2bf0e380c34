#include "engine/app/headless_backend.h"

namespace engine::app {

void HeadlessBackend::Run(App& app, std::int64_t frames) const {
  for (std::int64_t i = 0; i < frames; ++i)
    app.Frame(step_);
}

}  // namespace engine::app

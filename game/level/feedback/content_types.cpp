#include "game/level/feedback/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/level/feedback/camera_feedback.h"
#include "game/level/feedback/screen_feedback.h"

namespace Feedback {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<ScreenFeedback>("ScreenFeedback");
  registry.AddComponent<CameraFeedback>("CameraFeedback");
}

}  // namespace Feedback

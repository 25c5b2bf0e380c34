#include "engine/ui/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/camera_viewport.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/on_enable_calls.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

void RegisterContentTypes() {
  auto& registry = assets::TypeRegistry::Global();
  registry.AddComponent<RectTransform>("RectTransform");
  registry.AddComponent<Canvas>("Canvas");
  registry.AddComponent<CanvasGroup>("CanvasGroup");
  registry.AddComponent<Image>("Image");
  registry.AddComponent<Text>("Text");
  registry.AddComponent<RectMask>("RectMask");
  registry.AddComponent<Button>("Button");
  registry.AddComponent<OnEnableCalls>("OnEnableCalls");
  registry.AddComponent<Toggle>("Toggle");
  registry.AddComponent<ScrollRect>("ScrollRect");
  registry.AddComponent<SpriteRenderer>("SpriteRenderer");
  registry.AddComponent<CameraViewport>("CameraViewport");
  registry.AddAsset<Sprite>("Sprite");
}

}  // namespace engine::ui

#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Graphic::Describe(assets::TypeDescription<Graphic>& d) {
  d.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::SetRaycastTarget(bool value) {
  raycastTarget_ = value;
  NoteLayoutChange();
}

RectTransform* Graphic::Rect() const {
  return GetGameObject().GetComponent<RectTransform>();
}

void Graphic::Awake() {
  if (Rect() == nullptr) {
    const std::string type = TypeName(typeid(*this));
    // Keeps what follows the last colon, so a::b::Image becomes Image. Without a colon, npos + 1
    // wraps to 0 and the whole name stays.
    Log::Warning(type.substr(type.rfind(':') + 1) + ":: (" + GetGameObject().Path() +
                 ") has no RectTransform; it is neither drawn nor touched.");
  }
}

}  // namespace engine::ui

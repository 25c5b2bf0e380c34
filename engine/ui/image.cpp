/*
 * Describes an image's fields on top of those of Graphic, and limits its fill amount.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine::ui {

void Image::Describe(assets::TypeDescription<Image>& d) {
  d.Inherit<Graphic>()
      .Field("sprite", &Image::sprite_)
      .Field("type", &Image::type_)
      .Field("fillMethod", &Image::fillMethod_)
      .Field("fillOrigin", &Image::fillOrigin_)
      .Field("fillClockwise", &Image::fillClockwise_)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("preserveAspect", &Image::preserveAspect_);
}

// Progress that overshoots is stored at the nearer end: 1.3 becomes 1 and -0.2 becomes 0.
void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine::ui

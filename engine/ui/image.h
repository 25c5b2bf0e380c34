#pragma once

#include <span>

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// How an image fills its rectangle: stretched, nine-sliced by the sprite's borders, tiled, or
// filled part way (a progress bar, a radial timer).
enum class ImageType { Simple, Sliced, Tiled, Filled };
// How a filled image grows with its fill amount: along x or y from its origin edge, or sweeping
// round its centre (a quarter, half or full turn) from its origin side.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite drawn in its rectangle, tinted by the graphic's colour.
class Image final : public Graphic {
 public:
  static void Describe(assets::TypeDescription<Image>& d);

  const render::Sprite* GetSprite() const noexcept { return sprite_; }
  void SetSprite(const render::Sprite* sprite) { sprite_ = sprite; }
  ImageType Type() const noexcept { return type_; }
  void SetType(ImageType type) { type_ = type; }
  FillMethod GetFillMethod() const noexcept { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  // Which edge or side the fill starts from: for Horizontal 0 left, 1 right; Vertical 0 bottom,
  // 1 top; radial fills count their corners or sides from the bottom (left) one, 0 to 3.
  int FillOrigin() const noexcept { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool FillClockwise() const noexcept { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  // How much of a filled image shows, clamped to [0, 1].
  float FillAmount() const noexcept { return fillAmount_; }
  void SetFillAmount(float amount);
  bool PreserveAspect() const noexcept { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

 private:
  const render::Sprite* sprite_ = nullptr;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui

template <>
struct engine::assets::EnumNames<engine::ui::ImageType> {
  using T = engine::ui::ImageType;
  static constexpr EnumEntry<T> kEntries[] = {
      {"Simple", T::Simple}, {"Sliced", T::Sliced}, {"Tiled", T::Tiled}, {"Filled", T::Filled}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

template <>
struct engine::assets::EnumNames<engine::ui::FillMethod> {
  using T = engine::ui::FillMethod;
  static constexpr EnumEntry<T> kEntries[] = {{"Horizontal", T::Horizontal},
                                              {"Vertical", T::Vertical},
                                              {"Radial90", T::Radial90},
                                              {"Radial180", T::Radial180},
                                              {"Radial360", T::Radial360}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

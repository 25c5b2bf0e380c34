#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"

namespace engine::render {
class Renderer;
}

namespace engine::meshcut {

// Lets a blade cut the renderer on its object, a limited number of times. A cut hides the
// renderer (its component is disabled, the object and its bones stay as they are) and puts two
// pieces in its place; each piece is cuttable again with one cut fewer, so with the default
// limit of 1 the pieces are never cut, with 2 a piece may be cut once more into pieces that may
// not, and a limit of 0 is never cut. A hidden renderer is never cut again until `Restore`.
class Cuttable final : public Component {
 public:
  // Content fields: "limit" (default 1, from 0 to 1000).
  static void Describe(assets::TypeDescription<Cuttable>& d);

  int Limit() const noexcept { return limit_; }
  // A negative limit is refused with a warning.
  void SetLimit(int limit);

  // The renderer on this object, or null.
  render::Renderer* Target() const;
  // Whether a blade may cut it now: a limit above 0 and a renderer that is drawn.
  bool CanBeCut() const;
  // Shows the renderer again after a cut (an object that is used once more, as pooled ones are);
  // the pieces already made stay where they are.
  void Restore();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int limit_ = 1;
};

}  // namespace engine::meshcut

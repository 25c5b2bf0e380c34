#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/core/tweening/progress_bar_segment.h"

namespace Tweening {

// A bar made of segments taken from the generic pool (the stages of a level, say), laid out as
// children of `_content` in order.
class ProgressBarMultiSegmentUI final : public engine::Component {
 public:
  engine::Ref<engine::Transform> _content;
  const engine::assets::Template* _segmentTemplate = nullptr;

  // Exactly `count` segments, all empty at once: missing ones come from the pool, extra ones go
  // back to it.
  void SetSegmentCount(int count);
  // The first `count` segments full, the rest empty (each at once if asked).
  void FillFirst(int count, bool fillInstant, bool fillInstantZero);
  int SegmentCount() const noexcept { return static_cast<int>(_segments.size()); }
  ProgressBarSegment* Segment(int index) const;

  static void Describe(engine::assets::TypeDescription<ProgressBarMultiSegmentUI>& d);

 private:
  std::vector<engine::Ref<ProgressBarSegment>> _segments;
};

}  // namespace Tweening

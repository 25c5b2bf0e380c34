// One touch (press, release, click) routed by the event system over a canvas of N widgets,
// against the floor: a plain loop hit-testing N rectangles in draw order and calling the
// frontmost one's handlers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::Vector2;

constexpr int kColumns = 10;
constexpr Vector2 kCell{100.0f, 90.0f};

// What a widget does with its events: count them.
struct Counts {
  std::int64_t down = 0, up = 0, click = 0;
};

class CountingHandlers : public engine::ui::PointerDownHandler,
                         public engine::ui::PointerUpHandler,
                         public engine::ui::PointerClickHandler {
 public:
  explicit CountingHandlers(Counts& counts) : counts_(&counts) {}
  void OnPointerDown(const engine::ui::PointerEventData&) override { ++counts_->down; }
  void OnPointerUp(const engine::ui::PointerEventData&) override { ++counts_->up; }
  void OnPointerClick(const engine::ui::PointerEventData&) override { ++counts_->click; }

 private:
  Counts* counts_;
};

// A widget's handlers on its object.
class Counter final : public engine::Component, public CountingHandlers {
 public:
  using CountingHandlers::CountingHandlers;
};

// Widget i's corner: a grid of 10 columns from the screen's lower left, every other row shifted
// by half a cell so that rectangles overlap and the frontmost one has to be found.
Vector2 Corner(int i) {
  const int row = i / kColumns;
  const float shift = static_cast<float>(row % 2) * kCell.x * 0.5f;
  return {shift + static_cast<float>(i % kColumns) * kCell.x, static_cast<float>(row) * kCell.y};
}

// Where the bench touches: inside a widget near the middle of the draw order.
Vector2 TouchPoint(int widgets) {
  return Corner(widgets / 2) + kCell * 0.5f;
}

// A canvas of `widgets` image widgets with counting handlers, in a world with a portrait screen;
// `touch` routes one touch at the bench's point and `moving` is a widget away from it.
struct TouchStage {
  explicit TouchStage(int widgets) : at(TouchPoint(widgets)) {
    input.SetScreenSize({1080.0f, 1920.0f});
    engine::GameObject& canvasObject = world.MainScene().CreateObject("Canvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    canvasObject.AddComponent<engine::ui::Canvas>();
    for (int i = 0; i < widgets; ++i) {
      engine::GameObject& object =
          world.MainScene().CreateObject("Widget", &canvasObject.GetTransform());
      auto& rect = object.AddComponent<engine::ui::RectTransform>();
      rect.SetAnchorMin({0.0f, 0.0f});
      rect.SetAnchorMax({0.0f, 0.0f});
      rect.SetPivot({0.0f, 0.0f});
      rect.SetAnchoredPosition(Corner(i));
      rect.SetSizeDelta(kCell);
      object.AddComponent<engine::ui::Image>();
      object.AddComponent<Counter>(counts);
      if (i == 0) moving = &rect;
    }
  }
  // The press folded and routed in one frame, the lift in the next.
  void Touch() {
    input.PressFinger(0, at);
    input.BeginFrame();
    events.BeginFrame();
    input.LiftFinger(0);
    input.BeginFrame();
    events.BeginFrame();
  }

  engine::World world;
  engine::input::InputSystem& input = engine::input::InputSystem::For(world);
  engine::ui::EventSystem& events = engine::ui::EventSystem::For(world);
  Counts counts;
  Vector2 at;
  engine::ui::RectTransform* moving = nullptr;
};

void RunTouches(benchmark::State& state, TouchStage& stage, bool animate) {
  stage.Touch();  // warm: the event system's buffers reach their size
  stage.counts = {};
  bench::AllocationProbe allocations;
  float offset = 0.0f;
  for (auto _ : state) {
    // As a tween would: one widget slides a little before every touch.
    if (animate) stage.moving->SetAnchoredPosition(Corner(0) + Vector2(offset += 0.01f, 0.0f));
    stage.Touch();
  }
  allocations.Report(state);
  if (stage.counts.click != static_cast<std::int64_t>(state.iterations()))
    state.SkipWithError("a touch did not click");
  benchmark::DoNotOptimize(stage.counts);
}

void BM_PointerRoute(benchmark::State& state) {
  TouchStage stage(static_cast<int>(state.range(0)));
  RunTouches(state, stage, false);
}
BENCHMARK(BM_PointerRoute)->Arg(200);

// The same while the interface animates: the targets are placed again for every touch.
void BM_PointerRouteAnimated(benchmark::State& state) {
  TouchStage stage(static_cast<int>(state.range(0)));
  RunTouches(state, stage, true);
}
BENCHMARK(BM_PointerRouteAnimated)->Arg(200);

// The floor: the same rectangles and handlers in a vector, hit-tested back to front at the press
// and again at the release, then the three calls.
void BM_PointerRoutePlain(benchmark::State& state) {
  const int widgets = static_cast<int>(state.range(0));
  Counts counts;
  std::vector<std::unique_ptr<CountingHandlers>> counters;
  std::vector<engine::ui::Rect> rects;
  for (int i = 0; i < widgets; ++i) {
    rects.push_back({Corner(i), Corner(i) + kCell});
    counters.push_back(std::make_unique<CountingHandlers>(counts));
  }
  auto hit = [&](Vector2 point) {
    CountingHandlers* front = nullptr;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      if (rects[i].Contains(point)) front = counters[i].get();
    }
    return front;
  };
  const Vector2 at = TouchPoint(widgets);
  engine::ui::PointerEventData data;
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    CountingHandlers* pressed = hit(at);
    benchmark::DoNotOptimize(pressed);
    if (pressed != nullptr) pressed->OnPointerDown(data);
    CountingHandlers* released = hit(at);
    benchmark::DoNotOptimize(released);
    if (pressed != nullptr) pressed->OnPointerUp(data);
    if (pressed != nullptr && pressed == released) pressed->OnPointerClick(data);
  }
  allocations.Report(state);
  benchmark::DoNotOptimize(counts);
}
BENCHMARK(BM_PointerRoutePlain)->Arg(200);

}  // namespace

#pragma once

namespace engine::app {

// What one frame cost: its time, and the draw calls and triangles of its picture.
struct FrameFigures {
  float frameMilliseconds = 0.0f;
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace engine::app

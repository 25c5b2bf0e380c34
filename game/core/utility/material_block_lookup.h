#pragma once

#include <span>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"

namespace Utility {

// Per-renderer property blocks that several effects change during a frame (a dissolve, a tint
// and a flash on one enemy body): each setter records its value in the renderer's block and
// queues the renderer, and once a frame a routine started at start-up gives every queued
// renderer its whole block, so a renderer is written once however many values changed. Blocks of
// renderers that have been destroyed are dropped then. Entries are kept in the renderers'
// creation order, so the frame's writes never depend on where things live in memory.
class MaterialBlockLookup {
 public:
  static void SetFloat(engine::render::Renderer& renderer, std::string_view name, float value);
  static void SetColor(engine::render::Renderer& renderer, std::string_view name,
                       const engine::Color& value);
  static void SetVector(engine::render::Renderer& renderer, std::string_view name,
                        const engine::Vector4& value);

  // The renderer's block as set so far, applied or still queued; null when it has none.
  static const engine::render::MaterialPropertyBlock* Find(
      const engine::render::Renderer& renderer);

  // Forgets the blocks of these renderers and clears what was applied to them, so that they show
  // their shared materials again; a queued change of theirs is dropped.
  static void ResetBlock(std::span<engine::render::Renderer* const> renderers);

  // The start-up hook: starts the per-frame routine that applies the queue (once per world).
  static void Init();
  // Gives each queued renderer its block and empties the queue; the routine runs it every frame.
  static void ApplyQueued();
};

}  // namespace Utility

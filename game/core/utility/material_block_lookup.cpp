#include "game/core/utility/material_block_lookup.h"

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/trackable.h"
#include "engine/rx/main_thread_dispatcher.h"

namespace Utility {

namespace {

struct Entry {
  engine::Ref<engine::render::Renderer> renderer;
  engine::render::MaterialPropertyBlock block;
  bool queued = false;
};

struct State {
  // By instance id, which grows in creation order.
  std::map<std::int64_t, Entry> entries;
  std::vector<std::int64_t> queue;
  engine::RoutineHandle applier;
  std::uint64_t deathsSeen = 0;
};

State& S() {
  static State state;
  return state;
}

Entry& Touch(engine::render::Renderer& renderer) {
  State& s = S();
  auto [at, added] = s.entries.try_emplace(renderer.InstanceId());
  Entry& entry = at->second;
  if (added) entry.renderer = &renderer;
  if (!entry.queued) {
    entry.queued = true;
    s.queue.push_back(at->first);
  }
  return entry;
}

engine::Routine ApplyEveryFrame() {
  for (;;) {
    MaterialBlockLookup::ApplyQueued();
    co_await engine::rx::NextStep();
  }
}

}  // namespace

void MaterialBlockLookup::SetFloat(engine::render::Renderer& renderer, std::string_view name,
                                   float value) {
  Touch(renderer).block.SetFloat(name, value);
}

void MaterialBlockLookup::SetColor(engine::render::Renderer& renderer, std::string_view name,
                                   const engine::Color& value) {
  Touch(renderer).block.SetColor(name, value);
}

void MaterialBlockLookup::SetVector(engine::render::Renderer& renderer, std::string_view name,
                                    const engine::Vector4& value) {
  Touch(renderer).block.SetVector(name, value);
}

const engine::render::MaterialPropertyBlock* MaterialBlockLookup::Find(
    const engine::render::Renderer& renderer) {
  const State& s = S();
  const auto at = s.entries.find(renderer.InstanceId());
  return at != s.entries.end() && at->second.renderer ? &at->second.block : nullptr;
}

void MaterialBlockLookup::ResetBlock(std::span<engine::render::Renderer* const> renderers) {
  State& s = S();
  for (engine::render::Renderer* renderer : renderers) {
    if (renderer == nullptr) continue;
    s.entries.erase(renderer->InstanceId());
    renderer->SetPropertyBlock({});
  }
}

void MaterialBlockLookup::Init() {
  State& s = S();
  if (s.applier) return;  // already running in this world
  s.applier = engine::rx::MainThreadDispatcher::StartUpdateMicroCoroutine(ApplyEveryFrame());
}

void MaterialBlockLookup::ApplyQueued() {
  State& s = S();
  for (const std::int64_t id : s.queue) {
    const auto at = s.entries.find(id);
    if (at == s.entries.end()) continue;  // reset after it was queued
    at->second.queued = false;
    if (engine::render::Renderer* renderer = at->second.renderer.Get()) {
      renderer->SetPropertyBlock(at->second.block);
    }
  }
  s.queue.clear();
  // Only a frame in which something was destroyed can leave a block without its renderer.
  if (s.deathsSeen == engine::detail::HandledDeaths()) return;
  s.deathsSeen = engine::detail::HandledDeaths();
  std::erase_if(s.entries, [](const auto& item) { return !item.second.renderer; });
}

}  // namespace Utility

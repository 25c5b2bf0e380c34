#include "engine/core/trackable.h"

namespace engine {

namespace detail {
void FreeAnchor(Anchor* anchor) noexcept {
  delete anchor;
}
}  // namespace detail

namespace {
// Instance ids only ever grow; they are the engine's object identities, never reused.
std::int64_t g_nextInstanceId = 1;

}  // namespace

Trackable::Trackable() noexcept : instanceId_(g_nextInstanceId++) {}

Trackable::Trackable(const Trackable&) noexcept : instanceId_(g_nextInstanceId++) {}

Trackable::~Trackable() {
  ReleaseHandles();
}

detail::Anchor* Trackable::AnchorForHandles() const {
  if (anchor_ == nullptr) {
    anchor_ = new detail::Anchor{};
    anchor_->handles = 1;  // the object's own hold, dropped in ReleaseHandles
  }
  return anchor_;
}

void Trackable::ReleaseHandles() noexcept {
  if (anchor_ == nullptr) return;
  anchor_->alive = false;
  ++detail::g_handledDeaths;
  if (--anchor_->handles == 0) detail::FreeAnchor(anchor_);
  anchor_ = nullptr;
}

}  // namespace engine

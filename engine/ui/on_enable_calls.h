#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/ui/callback_list.h"

namespace engine::ui {

// Runs its wired calls every time it is enabled on an active object (when a panel shows), so
// that a scene can start a method of another component without a class of its own. Written as
// {"onEnable": {"calls": [{"target": <object id>, "method": "DoAnimation"}]}}. In a hierarchy
// that is being loaded it runs in the enable pass, when some targets may not have woken yet.
class OnEnableCalls final : public Component {
 public:
  static void Describe(assets::TypeDescription<OnEnableCalls>& d);

  CallbackList& OnEnabled() noexcept { return onEnable_; }

 protected:
  void OnEnable() override { onEnable_.Invoke(); }

 private:
  CallbackList onEnable_;
};

}  // namespace engine::ui

#include "engine/ui/on_enable_calls.h"

namespace engine::ui {

void OnEnableCalls::Describe(assets::TypeDescription<OnEnableCalls>& d) {
  d.Field("onEnable", &OnEnableCalls::onEnable_);
}

}  // namespace engine::ui

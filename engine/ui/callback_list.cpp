#include "engine/ui/callback_list.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine::ui {

bool CallbackReceiver::OffersCallback(std::string_view method) const {
  const auto methods = CallbackMethods();
  return std::find(methods.begin(), methods.end(), method) != methods.end();
}

bool AnyOffersCallback(const GameObject& target, std::string_view method) {
  return std::any_of(
      target.Components().begin(), target.Components().end(), [&](const auto& component) {
        const auto* receiver = dynamic_cast<const CallbackReceiver*>(component.get());
        return receiver != nullptr && receiver->OffersCallback(method);
      });
}

void PersistentCall::Describe(assets::TypeDescription<PersistentCall>& d) {
  d.Field("target", &PersistentCall::target).Field("method", &PersistentCall::method);
}

void CallbackList::Describe(assets::TypeDescription<CallbackList>& d) {
  d.Field("calls", &CallbackList::calls_);
}

void CallbackList::AddCall(GameObject& target, std::string method) {
  calls_.push_back(PersistentCall{Ref<GameObject>(target), std::move(method)});
}

// The subject passes a Unit to its subscribers, so the plain listener is wrapped to ignore it.
Subscription CallbackList::AddListener(std::function<void()> listener) {
  return listeners_.Subscribe([listener = std::move(listener)](const rx::Unit&) { listener(); });
}

void CallbackList::Invoke() {
  // By index, and each target held: a call may change the list's owner or destroy its target.
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const Ref<GameObject> target = calls_[i].target;
    const std::string method = calls_[i].method;
    if (!target) continue;
    bool taken = false;
    const auto& components = target->Components();
    for (std::size_t c = 0; c < components.size(); ++c) {
      auto* receiver = dynamic_cast<CallbackReceiver*>(components[c].get());
      if (receiver == nullptr || !receiver->OffersCallback(method)) continue;
      taken = true;
      try {
        receiver->OnCallback(method);
      } catch (const std::exception& e) {
        const Component& failed = *components[c];
        Log::Error("CallbackList:: \"" + method + "\" of " + TypeName(typeid(failed)) + " on \"" +
                   target->Path() + "\" failed: " + e.what() + "; the other calls still run.");
      }
      if (!target) break;
    }
    if (!taken && target) {
      Log::Warning("CallbackList:: No component on \"" + target->Path() + "\" answers \"" + method +
                   "\"; the call is skipped.");
    }
  }
  listeners_.OnNext();
}

}  // namespace engine::ui

namespace engine::assets {

void FieldCodec<ui::PersistentCall>::Read(const Json& v, ui::PersistentCall& out,
                                          ReadContext& context) {
  const std::size_t before = context.ErrorCount();
  DescriptionOf<ui::PersistentCall>().ReadFields(&out, v, context, true);
  const GameObject* target = out.target.Get();
  if (context.ErrorCount() != before || target == nullptr) return;
  if (ui::AnyOffersCallback(*target, out.method)) return;
  std::vector<std::string> offered;
  for (const auto& component : target->Components()) {
    if (const auto* receiver = dynamic_cast<const ui::CallbackReceiver*>(component.get())) {
      for (const std::string_view method : receiver->CallbackMethods())
        offered.emplace_back(method);
    }
  }
  context.Error("no component of \"" + target->Path() + "\" offers the method \"" + out.method +
                    "\"; the call would be skipped every time",
                DidYouMean(out.method, offered));
}

}  // namespace engine::assets

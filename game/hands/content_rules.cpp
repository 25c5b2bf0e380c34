#include "game/hands/content_rules.h"

#include <algorithm>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/callback_list.h"
#include "game/hands/control/hand.h"

namespace Hands {

namespace {

// What a hand's key frames must call when one of its animators takes a trigger.
struct ClipRule {
  const char* offered;  // the hand's callback that makes the rule apply
  const char* trigger;
  std::vector<const char*> calls;  // in this order
  const char* why;
};

const ClipRule kRules[] = {
    {"OnWeaponReady", "GetWeapon", {"GetWeapon", "WeaponReady"}, "the weapon never becomes ready"},
    {"WeaponShot", "IsAttacking", {"WeaponShot"}, "the hand fires once and never again"},
};

const engine::anim::AnimationClip* FindClip(const engine::anim::Animator& animator,
                                            const std::string& name) {
  const engine::anim::AnimatorController* controller = animator.Controller();
  const engine::anim::AnimationClip* found = nullptr;
  if (controller != nullptr) {
    for (const auto& clip : controller->clips)
      if (clip.name == name) found = &clip;
  }
  if (const auto* overrides = animator.OverrideController()) return overrides->Resolve(found);
  return found;
}

// Whether the clip's events call `calls` in that order (others may come between).
bool CallsInOrder(const engine::anim::AnimationClip& clip, const std::vector<const char*>& calls) {
  std::vector<const engine::anim::AnimationEvent*> events;
  for (const auto& event : clip.events)
    events.push_back(&event);
  std::stable_sort(events.begin(), events.end(),
                   [](const auto* a, const auto* b) { return a->time < b->time; });
  std::size_t next = 0;
  for (const auto* event : events)
    if (next < calls.size() && event->function == calls[next]) ++next;
  return next == calls.size();
}

std::string Listed(const std::vector<const char*>& calls) {
  std::string text;
  for (std::size_t i = 0; i < calls.size(); ++i)
    text += (i == 0 ? "" : " and then ") + std::string("\"") + calls[i] + "\"";
  return text;
}

void CheckRule(const ClipRule& rule, const engine::GameObject& handObject,
               const std::string& component, const std::string& file,
               engine::assets::LoadReport& report) {
  std::vector<engine::anim::Animator*> animators;
  handObject.GetComponentsInChildren(animators, true);
  bool played = false;
  for (const engine::anim::Animator* animator : animators) {
    const engine::anim::AnimatorController* controller = animator->Controller();
    if (controller == nullptr) continue;
    for (const auto& layer : controller->layers) {
      for (const auto& transition : layer.transitions) {
        const bool onTrigger =
            std::any_of(transition.conditions.begin(), transition.conditions.end(),
                        [&](const auto& condition) { return condition.parameter == rule.trigger; });
        if (!onTrigger) continue;
        played = true;
        const auto state = std::find_if(layer.states.begin(), layer.states.end(),
                                        [&](const auto& s) { return s.name == transition.to; });
        const engine::anim::AnimationClip* clip =
            state != layer.states.end() ? FindClip(*animator, state->clip) : nullptr;
        if (clip != nullptr && CallsInOrder(*clip, rule.calls)) continue;
        report.Add(engine::assets::Diagnostic::AtObject(
            file, handObject.Path(), component, {},
            "the state \"" + transition.to + "\" of " + controller->AssetPath() +
                ", which the trigger \"" + rule.trigger + "\" plays, must call " +
                Listed(rule.calls) + (clip == nullptr ? " (it plays no clip)" : "") +
                "; without them " + rule.why));
      }
    }
  }
  if (!played) {
    report.Add(engine::assets::Diagnostic::AtObject(
        file, handObject.Path(), component, {},
        std::string("no animator under the hand plays a clip on the trigger \"") + rule.trigger +
            "\", which must call " + Listed(rule.calls) + "; without it " + rule.why));
  }
}

}  // namespace

void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    for (const auto& component : object->Components()) {
      const auto* hand = dynamic_cast<const Hand*>(component.get());
      const auto* receiver = dynamic_cast<const engine::ui::CallbackReceiver*>(component.get());
      if (hand == nullptr || receiver == nullptr) continue;
      for (const ClipRule& rule : kRules)
        if (receiver->OffersCallback(rule.offered))
          CheckRule(rule, *object, hand->ClassName(), file, report);
    }
  }
}

}  // namespace Hands

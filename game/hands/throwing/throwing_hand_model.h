#pragma once

#include "engine/anim/animation_event.h"
#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/rx/subject.h"

namespace Hands {

// The animated model of a throwing hand: its animator plays the throw ("Attack") and the fetch
// ("GetWeapon"), and the throw clip's key frame "Throw" marks the moment the projectile leaves
// the hand.
class ThrowingHandModel final : public engine::Component,
                                public engine::anim::AnimationEventReceiver {
 public:
  static void Describe(engine::assets::TypeDescription<ThrowingHandModel>& d);

  // Fired at the throw animation's release frame.
  engine::rx::Subject<engine::rx::Unit> AnimationThrow;

  engine::anim::Animator* Animator() const { return _animator.Get(); }
  void Throw();
  void SetMaterial(const engine::render::Material* material);

  bool OnAnimationEvent(const engine::anim::AnimationEvent& event) override;

 private:
  engine::Ref<engine::render::Renderer> _renderer;
  engine::Ref<engine::anim::Animator> _animator;
};

}  // namespace Hands

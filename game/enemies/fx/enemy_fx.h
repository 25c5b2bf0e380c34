#pragma once

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Enemies::FX {

// A look the enemy body switches on and off: by element when a condition comes and goes, or by a
// gauge. The plain one shows and hides its own object; the looks that do more derive from it.
class EnemyFX : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<EnemyFX>&) {}

  virtual void Play();
  virtual void Stop();
  // A condition of its element was applied again.
  virtual void OnUpdate() {}
  // Makes room ahead for what showing the look will take. A hidden look wakes only when it is
  // first shown, in the middle of a fight, so the body calls this when the enemy wakes.
  virtual void Warm() {}

 protected:
  // Sets the look's flag on its animator, if it has one.
  static void SetAnimatorFlag(const engine::Ref<engine::anim::Animator>& animator,
                              std::string_view name, bool value);
};

// A look that follows a gauge from 0 (none) to 1 (full).
class PowerEnemyFX : public EnemyFX {
 public:
  virtual void SetPower(float power) = 0;
};

}  // namespace Enemies::FX

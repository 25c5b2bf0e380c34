#pragma once

#include "game/core/pooling/pool_element.h"

namespace Enemies {

class Enemy;

// The vortex that grows on an enemy filled with black-hole power: a pooled object of the
// black-hole hand. The body sizes it while it grows and activates it when the gauge is full;
// from then on it takes the enemy.
class IBlackHole : public virtual Pooling::IGenericPoolElement {
 public:
  virtual Enemy* Target() const = 0;
  virtual void SetTarget(Enemy* enemy) = 0;
  virtual void SetSize(float size) = 0;
  virtual void Activate() = 0;
  virtual bool IsActivated() const = 0;
};

}  // namespace Enemies

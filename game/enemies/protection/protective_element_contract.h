#pragma once

#include "game/enemies/elements/contracts.h"

namespace Enemies::Protection {

// An armour piece on one bone, as the bone sees it: while it stands it takes the bone's hits and
// blocks conditions, muscle hits and the shards' throw-off.
class IProtectiveElement : public Data::Contracts::IHealth, public Data::Contracts::IDamagable {
 public:
  virtual bool IsAlive() const = 0;
};

}  // namespace Enemies::Protection

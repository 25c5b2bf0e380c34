#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/trail_renderer.h"
#include "game/hands/throwing/thrown_blade.h"

namespace Hands {

// A thrown card: one of its faces is shown, with that face's trail; it sticks in at a slant
// (turned 25 to 49 degrees either way about its own up axis) and its trail goes out.
class Card final : public ThrownBlade {
 public:
  static void Describe(engine::assets::TypeDescription<Card>& d);

  // Shows only face `face` (none when there is no such face) and flies.
  void Launch(int face);

 protected:
  void Awake() override;
  float CheckRadius() const override { return _checkRadius; }
  void OrientStuck() override;
  void AfterHit() override;
  void OnDecommission() override;

 private:
  float _checkRadius = 0.2f;
  std::vector<engine::Ref<engine::GameObject>> _cardList;
  engine::Ref<engine::render::TrailRenderer> _trail;
};

}  // namespace Hands

#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "game/enemies/elements/symbol.h"

namespace Data::Hands {

// What every part of the game knows about a hand: its id (the key by which the profile, the
// player's hand slots, skins, features and craft recipes name it), what the player sees of it,
// and the element that tags all the damage it deals. Each family of hands adds its tuning in a
// subclass. Records are authored content: the game only reads them.
class HandConfig : public engine::assets::Asset {
 public:
  static void Describe(engine::assets::TypeDescription<HandConfig>& d);

  const std::string& Id() const noexcept { return _id; }
  const std::string& Name() const noexcept { return _name; }
  const engine::render::Sprite* Icon() const noexcept { return _icon; }
  const engine::render::Sprite* LockedIcon() const noexcept { return _lockedIcon; }
  const engine::render::Sprite* PowerIcon() const noexcept { return _powerIcon; }
  const Symbol* Element() const noexcept { return _element; }

 protected:
  std::string _id;
  std::string _name;

 private:
  const engine::render::Sprite* _icon = nullptr;
  const engine::render::Sprite* _lockedIcon = nullptr;
  const engine::render::Sprite* _powerIcon = nullptr;
  const Symbol* _element = nullptr;
};

}  // namespace Data::Hands

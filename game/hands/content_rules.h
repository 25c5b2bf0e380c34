#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace Hands {

// The rules of hand content that single fields cannot show, for every hand among `objects`
// (built from `file`, never woken):
// - a hand that becomes ready only through its fetch (it offers the callback "OnWeaponReady") has
//   an animator under it whose "GetWeapon" trigger leads to a clip calling "GetWeapon" and then
//   "WeaponReady", or its weapon never becomes ready;
// - a hand whose shots end at a key frame (it offers "WeaponShot") has an animator whose
//   "IsAttacking" trigger leads to a clip calling "WeaponShot", or it fires once and never again.
// Each problem names the animator's asset and the state.
void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report);

}  // namespace Hands

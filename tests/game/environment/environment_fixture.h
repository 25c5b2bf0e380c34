#pragma once

#include "engine/anim/content_types.h"
#include "engine/render/content_types.h"
#include "game/core/audio/content_types.h"
#include "game/environment/content_types.h"
#include "tests/game/environment/fx_fixture.h"
#include "tests/game/progression/fresh_profile.h"

namespace testing_support {

// The effects' fixture with the coins and the finish set piece, and a new player's profile.
class EnvironmentFixture : public FxFixture {
 protected:
  EnvironmentFixture() {
    Audio::RegisterContentTypes();
    engine::anim::RegisterContentTypes();
    Envirnoment::RegisterContentTypes();
  }

  FreshProfile profile;
};

}  // namespace testing_support

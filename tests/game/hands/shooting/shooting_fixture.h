#pragma once

#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "tests/game/hands/throwing/throwing_fixture.h"

namespace testing_support {

// The throwing hands' stop, with the shooting hands' test content beside the game's.
class ShootingFixture : public ThrowingFixture {
 protected:
  // A hand of tests/game/hands/shooting/data/templates/, at the origin looking along +Z.
  template <class H>
  H& LocalHand(const std::string& name) {
    engine::assets::LoadReport report;
    const auto* source =
        local.Load<engine::assets::Template>("templates/" + name + ".json", report);
    EXPECT_NE(source, nullptr) << report.ToString();
    engine::GameObject* root = engine::assets::Instantiate(*source);
    H* hand = root->GetComponent<H>();
    EXPECT_NE(hand, nullptr) << name;
    Steps(1);
    return *hand;
  }

  engine::assets::AssetDatabase local{SHOOTING_CONTENT_DIR, "data/"};
};

}  // namespace testing_support

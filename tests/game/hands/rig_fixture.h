#pragma once

#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "game/enemies/content_types.h"
#include "game/hands/content_types.h"
#include "game/hands/control/aim_hand_controller.h"
#include "game/hands/control/aim_tap_hand_controller.h"
#include "game/hands/control/switch_hand.h"
#include "game/hands/control/tap_hand_controller.h"
#include "game/progression/skins/content_types.h"
#include "tests/game/hands/hands_fixture.h"

namespace testing_support {

// The hands' rig from content (data/templates/rig.json): a right touch area over the whole
// screen and a left one in the lower-left corner, one controller of each scheme with a fake
// hand, and the switch hand with its animator. Every controller starts with control off.
class RigFixture : public HandsFixture {
 protected:
  RigFixture() {
    Enemies::RegisterContentTypes();
    Hands::RegisterContentTypes();
    Skins::RegisterContentTypes();
    auto& registry = engine::assets::TypeRegistry::Global();
    registry.AddComponent<FakeAimHand>("FakeAimHand");
    registry.AddComponent<FakeTapHand>("FakeTapHand");
    registry.AddComponent<FakeAimTapHand>("FakeAimTapHand");
    registry.AddComponent<CallRecorder>("CallRecorder");
  }

  // Built on first use, so that a test can prepare the profile first.
  engine::GameObject& Rig() {
    if (rig_ == nullptr) {
      engine::assets::LoadReport report;
      const auto* source = assets.Load<engine::assets::Template>("templates/rig.json", report);
      EXPECT_FALSE(report.HasErrors()) << report.ToString();
      rig_ = engine::assets::Instantiate(*source);
      for (auto* hand : All<FakeAimHand>())
        hand->journal = &journal;
      for (auto* hand : All<FakeTapHand>())
        hand->journal = &journal;
      for (auto* hand : All<FakeAimTapHand>())
        hand->journal = &journal;
    }
    return *rig_;
  }
  template <class T>
  T& Find(const char* path) {
    Rig();
    engine::GameObject* object = world.MainScene().Find(std::string("Rig/") + path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<T>();
  }
  Hands::AimHandController& AimRight() { return Find<Hands::AimHandController>("AimRight"); }
  Hands::TapHandController& TapRight() { return Find<Hands::TapHandController>("TapRight"); }
  Hands::AimTapHandController& AimTapRight() {
    return Find<Hands::AimTapHandController>("AimTapRight");
  }
  Hands::SwitchHand& Left() { return Find<Hands::SwitchHand>("Left"); }

  // Forgets the rig, so that the next use builds a new one (destroy the old one first).
  void ResetRig() { rig_ = nullptr; }

 private:
  template <class H>
  std::vector<H*> All() {
    std::vector<H*> found;
    rig_->GetComponentsInChildren(found, true);
    return found;
  }
  engine::GameObject* rig_ = nullptr;
};

}  // namespace testing_support

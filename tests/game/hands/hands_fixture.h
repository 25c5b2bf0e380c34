#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/touch_script.h"
#include "engine/render/camera.h"
#include "engine/ui/callback_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/update/startup.h"
#include "game/core/update/update_system.h"
#include "game/hands/control/aim.h"
#include "game/hands/control/hand.h"
#include "game/hands/input/hand_input.h"
#include "tests/game/progression/fresh_profile.h"

namespace testing_support {

using Journal = std::vector<std::string>;

// Frames of 1/64 s, an exact binary fraction, with one physics step each: durations around the
// 0.15 s click limit are exact (9 frames are a click, 10 are not).
constexpr float kHandFrame = 1.0f / 64.0f;

// Notes every call a controller makes on it, as "<id>.<call>"; `ready` answers `WeaponReady`.
// Content files set its "id"; the test points `journal` somewhere.
template <class Base>
class FakeHand : public Base {
 public:
  Journal* journal = nullptr;
  std::string id;
  bool ready = true;
  std::vector<engine::Ray> taps;

  const Data::Hands::HandConfig* Config() const override { return nullptr; }
  bool TakesConfig(const Data::Hands::HandConfig&) const override { return true; }
  std::string Id() const override { return id; }
  bool WeaponReady() const override { return ready; }
  void SetSkin(const Skins::HandSkinConfig* config) override {
    Note("skin " + (config != nullptr ? config->Id() : std::string("none")));
  }

  void Note(const std::string& what) {
    if (journal != nullptr) journal->push_back(id + "." + what);
  }
};

class FakeAimHand : public FakeHand<Hands::AimHand> {
 public:
  static void Describe(engine::assets::TypeDescription<FakeAimHand>& d) {
    d.Field("id", &FakeAimHand::id);
  }
  void StartAiming(Hands::Aim&) override { Note("start"); }
  void EndAiming(Hands::Aim&) override { Note("end"); }
  void TakeAim(Hands::Aim&, float) override { Note("aim"); }
};

class FakeAimTapHand : public FakeHand<Hands::AimTapHand> {
 public:
  static void Describe(engine::assets::TypeDescription<FakeAimTapHand>& d) {
    d.Field("id", &FakeAimTapHand::id);
  }
  void StartAiming(Hands::Aim&) override { Note("start"); }
  void EndAiming(Hands::Aim&) override { Note("end"); }
  void TakeAim(Hands::Aim&, float) override { Note("aim"); }
  void Tap(const engine::Ray& ray) override {
    taps.push_back(ray);
    Note("tap");
  }
};

class FakeTapHand : public FakeHand<Hands::TapHand> {
 public:
  static void Describe(engine::assets::TypeDescription<FakeTapHand>& d) {
    d.Field("id", &FakeTapHand::id);
  }
  void Tap(const engine::Ray& ray) override {
    taps.push_back(ray);
    Note("tap");
  }
};

// Notes every method a callback list calls on its object; it offers those the hands' animation
// relays call.
class CallRecorder : public engine::Component, public engine::ui::CallbackReceiver {
 public:
  static void Describe(engine::assets::TypeDescription<CallRecorder>&) {}
  Journal calls;
  std::span<const std::string_view> CallbackMethods() const override {
    static constexpr std::string_view kMethods[] = {"Attack", "Peck", "GetWeapon", "OnWeaponReady",
                                                    "Shoot"};
    return kMethods;
  }
  void OnCallback(std::string_view method) override { calls.emplace_back(method); }
};

// A world after start-up, for a new player, with a camera at the origin looking along +Z and
// the default 1080 x 1920 screen.
class HandsFixture : public ::testing::Test {
 protected:
  HandsFixture() {
    UpdateSys::UpdateSystem::SetTimeScale(1.0f);
    UpdateSys::StartUpdatePasses();
    camera = &world.MainScene().CreateObject("Camera").AddComponent<engine::render::Camera>();
  }

  // A touch area with a touch target, given by its lower-left corner and size on the screen.
  UI::Control::HandInput& Area(const char* name, engine::Vector2 corner, engine::Vector2 size) {
    if (canvas == nullptr) {
      canvas = &world.MainScene().CreateObject("Canvas");
      canvas->AddComponent<engine::ui::RectTransform>();
      canvas->AddComponent<engine::ui::Canvas>();
    }
    engine::GameObject& object = world.MainScene().CreateObject(name, &canvas->GetTransform());
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(corner);
    rect.SetSizeDelta(size);
    object.AddComponent<engine::ui::Image>();
    return object.AddComponent<UI::Control::HandInput>();
  }
  UI::Control::HandInput& FullScreenArea(const char* name = "Area") {
    return Area(name, {0, 0}, engine::input::InputSystem::kDefaultScreenSize);
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i)
      world.Step(kHandFrame);
  }
  void Feed(const std::string& script) {
    const auto parsed = engine::input::TouchScript::Parse(script);
    ASSERT_TRUE(parsed.script) << parsed.error;
    engine::input::InputSystem::For(world).Feed(*parsed.script);
  }
  void Feed(engine::input::TouchScript script) {
    engine::input::InputSystem::For(world).Feed(std::move(script));
  }

  // Before the world: hands note calls into it while the world is torn down.
  Journal journal;
  FreshProfile profile;
  engine::assets::AssetDatabase assets{HANDS_CONTENT_DIR, "data/"};
  engine::World world{engine::WorldSettings{kHandFrame, 1.0f / 3.0f}};
  engine::render::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;
};

}  // namespace testing_support

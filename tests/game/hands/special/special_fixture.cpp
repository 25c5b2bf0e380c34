#include "tests/game/hands/special/special_fixture.h"

#include "engine/assets/template.h"
#include "engine/render/camera.h"

namespace testing_support {

SpecialFixture::SpecialFixture() {
  engine::GameObject& camera = world.MainScene().CreateObject("Camera");
  camera.GetTransform().SetPosition(engine::Vector3(0.0f, kEyeHeight, 0.0f));
  camera.AddComponent<engine::render::Camera>();
  eyes = &camera.GetTransform();
  engine::assets::LoadReport report;
  const auto* aimTemplate = special.Load<engine::assets::Template>("templates/aim.json", report);
  EXPECT_FALSE(report.HasErrors()) << report.ToString();
  aim = engine::assets::Instantiate(*aimTemplate)->GetComponent<Hands::Aim>();
}

void SpecialFixture::Press(Hands::AimingHand& hand, int steps) {
  Hold(hand, steps);
  hand.EndAiming(*aim);
}

void SpecialFixture::Hold(Hands::AimingHand& hand, int steps) {
  hand.StartAiming(*aim);
  for (int i = 0; i < steps; ++i) {
    hand.TakeAim(*aim, kStep);
    Steps(1);
  }
}

Enemies::Enemy& SpecialFixture::GameEnemyAt(const std::string& name, const engine::Vector3& at) {
  engine::GameObject* root =
      engine::assets::Instantiate(GameTemplate("templates/enemies/" + name + ".json"), nullptr, at,
                                  engine::Euler(engine::Vector3(0.0f, 180.0f, 0.0f)));
  auto* found = root->GetComponent<Enemies::Enemy>();
  Steps(10);  // awake, and standing
  return *found;
}

}  // namespace testing_support

#include "game/environment/obstacles/content_rules.h"

#include "engine/core/game_object.h"
#include "game/environment/obstacles/barrel.h"
#include "game/environment/obstacles/box.h"
#include "game/environment/obstacles/obstacle.h"

namespace Envirnoment {

namespace {

void Add(engine::assets::LoadReport& report, const std::string& file,
         const engine::GameObject& object, std::string component, std::string field,
         std::string message) {
  report.Add(engine::assets::Diagnostic::AtObject(file, object.Path(), std::move(component),
                                                  std::move(field), std::move(message)));
}

template <class Fading>
void CheckFade(engine::assets::LoadReport& report, const std::string& file,
               const engine::GameObject& object, const char* component) {
  const auto* prop = object.GetComponent<Fading>();
  if (prop != nullptr && !(prop->FadeoutDuration() > 0.0f))
    Add(report, file, object, component, "_fadeoutDuration",
        "the fade lasts this many seconds: it must be above 0");
}

}  // namespace

void CheckObstacleRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                        engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    const auto* prop = object->GetComponent<Obstacle>();
    if (prop == nullptr) continue;
    if (!(prop->MaxHealth() > 0.0f))
      Add(report, file, *object, "Obstacle", "_maxHealth",
          "a prop's health must be above 0, or it breaks at the first touch");
    // The cabin is a barrel: its fade is checked with the barrel's.
    CheckFade<Barrel>(report, file, *object, "Barrel");
    CheckFade<Box>(report, file, *object, "Box");
  }
}

}  // namespace Envirnoment

#include "apps/spellpath/autoplay/prop_choice.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy/enemy.h"
#include "game/environment/obstacles/barrel.h"
#include "game/environment/obstacles/electricity_tower.h"
#include "game/environment/obstacles/gidrant.h"
#include "game/environment/obstacles/zoltar_cabin.h"

namespace Autoplay {

namespace {

// A jet "points at" an enemy within this angle of its direction, seen from above.
constexpr float kJetCone = 35.0f;
// Props are aimed at this high above where they stand.
constexpr float kPropAimHeight = 0.6f;

int InBlast(const Envirnoment::Barrel& barrel, const std::vector<SeenEnemy>& enemies) {
  const engine::Vector3 center = barrel.GetTransform().Position();
  return static_cast<int>(std::count_if(enemies.begin(), enemies.end(), [&](const SeenEnemy& e) {
    return glm::length(e.chest - center) <= barrel._explosionRadius;
  }));
}

int OfStop(const Envirnoment::ElectricShock::EnemyList* stop,
           const std::vector<SeenEnemy>& enemies) {
  if (stop == nullptr) return 0;
  return static_cast<int>(std::count_if(enemies.begin(), enemies.end(), [&](const SeenEnemy& e) {
    return std::any_of(stop->begin(), stop->end(),
                       [&](const auto& member) { return member.Get() == e.enemy; });
  }));
}

bool JetPointsAt(const engine::Transform* jet, float reach, const engine::Vector3& point) {
  if (jet == nullptr) return false;
  engine::Vector3 offset = point - jet->Position();
  engine::Vector3 along = jet->Forward();
  offset.y = 0.0f;
  along.y = 0.0f;
  const float distance = glm::length(offset);
  if (distance > reach || distance < 1e-4f || glm::length(along) < 1e-4f) return false;
  const float cosine = glm::dot(offset / distance, glm::normalize(along));
  return cosine >= std::cos(glm::radians(kJetCone));
}

int InJets(const Envirnoment::Gidrant& hydrant, const std::vector<SeenEnemy>& enemies) {
  return static_cast<int>(std::count_if(enemies.begin(), enemies.end(), [&](const SeenEnemy& e) {
    return JetPointsAt(hydrant.RayOrigin1(), hydrant.MaxDistance(), e.chest) ||
           JetPointsAt(hydrant.RayOrigin2(), hydrant.MaxDistance(), e.chest);
  }));
}

// How many of the enemies the prop's break would hurt now.
int Victims(const Envirnoment::Obstacle& prop, const std::vector<SeenEnemy>& enemies) {
  if (prop.IsBroken()) return 0;
  if (const auto* cabin = dynamic_cast<const Envirnoment::ZoltarCabin*>(&prop)) {
    if (cabin->Used()) return 0;
    return cabin->Exploded() ? OfStop(cabin->TargetEnemies(), enemies) : InBlast(*cabin, enemies);
  }
  if (const auto* barrel = dynamic_cast<const Envirnoment::Barrel*>(&prop))
    return InBlast(*barrel, enemies);
  if (const auto* tower = dynamic_cast<const Envirnoment::ElectricityTower*>(&prop))
    return tower->Used() ? 0 : OfStop(tower->TargetEnemies(), enemies);
  if (const auto* hydrant = dynamic_cast<const Envirnoment::Gidrant*>(&prop))
    return hydrant->Used() ? 0 : InJets(*hydrant, enemies);
  return 0;
}

}  // namespace

std::optional<SeenProp> WorthwhileProp(engine::World& world, const std::vector<SeenEnemy>& enemies,
                                       const std::vector<const Envirnoment::Obstacle*>& ignored) {
  const engine::render::Camera* camera = engine::render::Camera::Main();
  if (camera == nullptr || enemies.size() < 2) return std::nullopt;
  std::vector<Envirnoment::Obstacle*> props;
  for (const auto& scene : world.Scenes())
    for (engine::GameObject* root : scene->RootObjects())
      root->GetComponentsInChildren(props);
  std::optional<SeenProp> best;
  int bestVictims = 1;
  const engine::Vector3 eye = camera->GetTransform().Position();
  for (const Envirnoment::Obstacle* prop : props) {
    if (!prop->IsActiveAndEnabled() ||
        std::find(ignored.begin(), ignored.end(), prop) != ignored.end())
      continue;
    const int victims = Victims(*prop, enemies);
    if (victims <= bestVictims) continue;
    const engine::Vector3 spot =
        prop->GetTransform().Position() + engine::Vector3(0, kPropAimHeight, 0);
    if (!InPicture(*camera, spot)) continue;
    const engine::Vector3 screen = camera->WorldToScreenPoint(spot);
    bestVictims = victims;
    best = SeenProp{
        prop, {nullptr, spot, {screen.x, screen.y}, {screen.x, screen.y}, glm::length(spot - eye)}};
  }
  return best;
}

}  // namespace Autoplay

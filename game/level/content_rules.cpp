#include "game/level/content_rules.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/game_object.h"
#include "game/environment/finish/finish_animation.h"
#include "game/environment/obstacles/electricity_tower.h"
#include "game/environment/obstacles/zoltar_cabin.h"
#include "game/level/data/level_data.h"
#include "game/level/data/location_config.h"
#include "game/level/data/location_order_config.h"
#include "game/level/flow/control_point.h"
#include "game/level/flow/level_manager.h"

namespace Levels {

namespace {

const std::string kScenes = "scenes/";
const std::string kSceneExtension = ".json";

// "Street" for "scenes/Street.json"; empty for a file that is not a scene.
std::string SceneName(const std::string& path) {
  // For "scenes/Street.json", 18 characters long, this takes 18 - 7 - 5 = 6 characters from
  // position 7. The prefix ends in a slash and the extension has none, so the two cannot overlap
  // and the length cannot drop below zero.
  if (!path.starts_with(kScenes) || !path.ends_with(kSceneExtension)) return {};
  return path.substr(kScenes.size(), path.size() - kScenes.size() - kSceneExtension.size());
}

// The inverse of `SceneName`, so names from levels and names from scene files can be compared as
// keys.
std::string ScenePath(const std::string& name) {
  return kScenes + name + kSceneExtension;
}

}  // namespace

void LevelContentRules::Problem(const std::string& path, std::string field, std::string message) {
  engine::assets::Diagnostic d;
  d.file = assets_->Display(path);
  d.field = std::move(field);
  d.message = std::move(message);
  problems_.push_back(std::move(d));
}

void LevelContentRules::ObjectProblem(const std::string& path, const engine::GameObject& object,
                                      std::string component, std::string field,
                                      std::string message) {
  problems_.push_back(engine::assets::Diagnostic::AtObject(assets_->Display(path), object.Path(),
                                                           std::move(component), std::move(field),
                                                           std::move(message)));
}

void LevelContentRules::SeeAsset(const std::string& path, const engine::assets::Asset& asset) {
  if (const auto* order = dynamic_cast<const Data::Levels::LocationOrderConfig*>(&asset)) {
    if (order->LocationsCount() == 0) {
      Problem(path, "_locations", "the location order has no locations: no level can be loaded");
    }
  } else if (const auto* location = dynamic_cast<const Data::Levels::LocationConfig*>(&asset)) {
    if (location->LevelsCount() == 0) {
      Problem(path, "_levels", "the location has no levels: no level can be loaded there");
    }
  } else if (const auto* level = dynamic_cast<const Data::Levels::LevelData*>(&asset)) {
    const std::string& scene = level->SceneName();
    std::error_code error;
    if (scene.empty()) {
      Problem(path, "_sceneName", "the level names no scene");
    } else if (!engine::assets::CheckAssetPath(ScenePath(scene)).empty() ||
               !std::filesystem::is_regular_file(assets_->Root() / ScenePath(scene), error)) {
      Problem(path, "_sceneName",
              "there is no scene \"" + scene + "\" (" + assets_->Display(ScenePath(scene)) + ")");
    } else {
      levelScenes_[scene].push_back(path);
    }
  }
}

void LevelContentRules::CheckShockers(const std::string& path,
                                      const std::vector<engine::GameObject*>& objects) {
  std::vector<const engine::GameObject*> roots;
  for (const engine::GameObject* object : objects)
    if (const auto* stop = object->GetComponent<ControlPoint>(); stop && stop->ContentRoot())
      roots.push_back(stop->ContentRoot());
  auto underAStop = [&](const engine::GameObject& object) {
    return std::any_of(roots.begin(), roots.end(), [&](const engine::GameObject* root) {
      return object.GetTransform().IsChildOf(root->GetTransform());
    });
  };
  for (const engine::GameObject* object : objects) {
    const char* type = object->GetComponent<Envirnoment::ElectricityTower>() ? "ElectricityTower"
                       : object->GetComponent<Envirnoment::ZoltarCabin>()    ? "ZoltarCabin"
                                                                             : nullptr;
    if (type != nullptr && !underAStop(*object))
      ObjectProblem(path, *object, type, "TargetEnemies",
                    "it lies under no stop's content root, so it never gets enemies to shock");
  }
}

void LevelContentRules::SeeScene(const std::string& path,
                                 const std::vector<engine::GameObject*>& objects) {
  CheckShockers(path, objects);
  for (const engine::GameObject* object : objects) {
    const auto* manager = object->GetComponent<LevelManager>();
    if (manager == nullptr) continue;
    scenesWithManager_.insert(SceneName(path));
    const engine::spline::Spline* spline = manager->Spline();
    if (spline == nullptr) {
      ObjectProblem(path, *object, "LevelManager", "_spline", "the level needs a path");
      continue;
    }
    const std::vector<ControlPoint*> stops = LevelManager::StopsOf(*spline);
    if (stops.size() < 2) {
      ObjectProblem(path, *object, "LevelManager", "_spline",
                    "the path has " + std::to_string(stops.size()) +
                        " stops; a level needs a start and a finish");
      continue;
    }
    CheckFinish(path, *object, objects, *stops.back());
    CheckContentRoots(path, stops);
    for (std::size_t i = 0; i < stops.size(); ++i) {
      const bool finish = i + 1 == stops.size();
      const std::size_t enemies = stops[i]->EnemiesUnderContent().size();
      if (!finish && enemies == 0) {
        ObjectProblem(
            path, stops[i]->GetGameObject(), "ControlPoint", "_contentRoot",
            "stop " + std::to_string(i) + " holds no enemy: every stop but the finish needs one");
      } else if (finish && enemies > 0) {
        ObjectProblem(path, stops[i]->GetGameObject(), "ControlPoint", "_contentRoot",
                      "the finish holds " + std::to_string(enemies) +
                          (enemies == 1 ? " enemy" : " enemies") +
                          "; the level ends there, so it must hold none");
      }
    }
  }
}

void LevelContentRules::CheckFinish(const std::string& path, const engine::GameObject& manager,
                                    const std::vector<engine::GameObject*>& objects,
                                    const ControlPoint& last) {
  std::vector<const engine::GameObject*> pieces;
  for (const engine::GameObject* object : objects)
    if (object->GetComponent<Envirnoment::FinishAnimation>() != nullptr) pieces.push_back(object);
  if (pieces.size() != 1) {
    ObjectProblem(path, manager, "LevelManager", "",
                  "the level has " + std::to_string(pieces.size()) +
                      " FinishAnimation set pieces; it needs one, at its last stop");
    return;
  }
  const engine::Transform& stop = last.GetTransform();
  for (const engine::Transform* t = &pieces.front()->GetTransform(); t != nullptr; t = t->Parent())
    if (t == &stop) return;
  ObjectProblem(path, *pieces.front(), "FinishAnimation", "",
                "the finish set piece is not under the last stop \"" + last.GetGameObject().Name() +
                    "\", where the level ends");
}

void LevelContentRules::CheckContentRoots(const std::string& path,
                                          const std::vector<ControlPoint*>& stops) {
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const engine::GameObject* root = stops[i]->ContentRoot();
    if (root == nullptr) continue;
    const engine::Transform& rootTransform = root->GetTransform();
    for (std::size_t j = 0; j < stops.size(); ++j) {
      const engine::Transform& stop = stops[j]->GetGameObject().GetTransform();
      // A root holding stops holds the path's own objects, not this stop's enemies.
      if (stop.IsChildOf(rootTransform)) {
        ObjectProblem(path, stops[i]->GetGameObject(), "ControlPoint", "_contentRoot",
                      "stop " + std::to_string(i) + "'s content root /" + root->Path() +
                          " holds stop " + std::to_string(j) +
                          ": it must be an object of enemies, not part of the path");
        break;
      }
      const engine::GameObject* other = stops[j]->ContentRoot();
      if (j > i && other != nullptr &&
          (other->GetTransform().IsChildOf(rootTransform) ||
           rootTransform.IsChildOf(other->GetTransform()))) {
        ObjectProblem(path, stops[i]->GetGameObject(), "ControlPoint", "_contentRoot",
                      "stops " + std::to_string(i) + " and " + std::to_string(j) +
                          " share enemies: each stop needs content of its own");
      }
    }
  }
}

// Leaves the collected problems in place, so a second call would add them all again.
void LevelContentRules::Report(engine::assets::LoadReport& report) const {
  for (const auto& problem : problems_)
    report.Add(problem);
  // Each scene gives one problem however many levels load it, naming the first level seen. The
  // list is never empty, since an entry is only made by adding a level to it.
  for (const auto& [scene, levels] : levelScenes_) {
    if (scenesWithManager_.count(scene) != 0) continue;
    engine::assets::Diagnostic d;
    d.file = assets_->Display(ScenePath(scene));
    d.message = "the scene has no LevelManager, but " + assets_->Display(levels.front()) +
                " loads it as a level";
    report.Add(std::move(d));
  }
}

}  // namespace Levels

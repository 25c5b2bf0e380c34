#include "apps/tools/hand_content_checks.h"

#include "apps/tools/object_path.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/builder.h"
#include "engine/assets/template.h"
#include "engine/core/object_batch.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "game/enemies/body/enemy_body.h"
#include "game/features/features_manager.h"
#include "game/features/unlock_feature_config.h"
#include "game/hands/config/hand_config.h"
#include "game/hands/control/hand.h"
#include "game/hands/control/hand_controller.h"
#include "game/hands/shooting/gun.h"
#include "game/hands/shooting/straight_projectile.h"
#include "game/hands/special/black_hole.h"
#include "game/hands/throwing/throw_config_problem.h"
#include "game/hands/throwing/throwing_hand.h"
#include "game/progression/skins/skin_config.h"
#include "game/progression/skins/skin_config_list.h"
#include "game/progression/skins/skins_manager.h"

namespace spellpath_tool {

namespace {

// The quotation marks keep an empty id visible in a message, as a bare pair of quotes.
std::string Quoted(const std::string& text) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

// 0.5, 40: as content files write numbers.
std::string Number(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// The class name without its namespaces.
std::string ShortName(const std::type_info& type) {
  // Cuts after the last "::": in "Hands::ThrowingHand" it is found at 5, so the name starts at 7
  // and gives "ThrowingHand". A name without "::" comes back whole.
  const std::string full = engine::TypeName(type);
  const std::size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace

void HandContentChecks::SeeAsset(const std::string& path, const engine::assets::Asset& asset) {
  if (const auto* hand = dynamic_cast<const Data::Hands::HandConfig*>(&asset)) {
    handFiles_.emplace(hand->Id(), path);
    for (const auto& [field, icon] :
         {std::pair{"_icon", hand->Icon()}, std::pair{"_lockedIcon", hand->LockedIcon()},
          std::pair{"_powerIcon", hand->PowerIcon()}}) {
      if (icon == nullptr)
        objectProblems_.push_back({assets_->Display(path),
                                   {},
                                   {},
                                   {},
                                   {},
                                   field,
                                   "the hand needs its icon (the screens show it)",
                                   {}});
    }
    if (std::string problem = Hands::ThrowConfigProblem(*hand); !problem.empty())
      objectProblems_.push_back(
          {assets_->Display(path), {}, {}, {}, {}, {}, "the hand cannot throw: " + problem, {}});
    if (std::string problem = Hands::ShootConfigProblem(*hand); !problem.empty())
      objectProblems_.push_back(
          {assets_->Display(path), {}, {}, {}, {}, {}, "the hand cannot fire: " + problem, {}});
  } else if (const auto* skin = dynamic_cast<const Skins::SkinConfig*>(&asset)) {
    skinFiles_.emplace(skin->Id(), path);
  } else if (const auto* list = dynamic_cast<const Skins::SkinConfigList*>(&asset)) {
    skinLists_.push_back(list);
  } else if (const auto* features = dynamic_cast<const Features::UnlockFeatureConfig*>(&asset)) {
    for (std::size_t i = 0; i < features->AllFeatures().size(); ++i) {
      const Data::Features::Feature& pair = features->AllFeatures()[i];
      const std::string where = "pair " + std::to_string(i);
      if (pair.FirstHand == nullptr || pair.SecondHand == nullptr) {
        objectProblems_.push_back(
            {assets_->Display(path), {}, {}, {}, {}, "_features", where + " needs two hands", {}});
      }
      if (pair.LevelsToUnlock < 1) {
        objectProblems_.push_back({assets_->Display(path),
                                   {},
                                   {},
                                   {},
                                   {},
                                   "_features",
                                   where + " takes at least one level to unlock",
                                   {}});
      }
    }
  } else if (const auto* source = dynamic_cast<const engine::assets::Template*>(&asset)) {
    // A copy that never wakes, to look at the hands and controllers it holds.
    engine::Scene scratch(*engine::World::Current(), path);
    engine::ObjectBatch batch(scratch);
    engine::assets::LoadReport ignored;  // the load itself reported its problems
    engine::assets::BuildBlueprint(source->GetBlueprint(), batch, nullptr, *assets_, ignored);
    SeeObjects(path, batch.Objects());
    batch.Discard();
  }
}

// Turns the object into its path text at once, since the object may be gone by the time Report
// runs.
void HandContentChecks::ObjectProblem(const std::string& path, const engine::GameObject& object,
                                      const std::string& component, std::string message) {
  engine::assets::Diagnostic d;
  d.file = assets_->Display(path);
  d.objectPath = ObjectPath(object);
  d.component = component;
  d.message = std::move(message);
  objectProblems_.push_back(std::move(d));
}

void HandContentChecks::CheckSweep(const std::string& path, const engine::GameObject& object,
                                   const Hands::Hand& hand,
                                   const engine::assets::Template& projectile) {
  const auto* config = dynamic_cast<const Data::Hands::ProjectileHandConfig*>(hand.Config());
  if (config == nullptr) return;
  // A copy that never wakes, to read the sweep its projectiles are given.
  engine::Scene scratch(*engine::World::Current(), projectile.AssetPath());
  engine::ObjectBatch batch(scratch);
  engine::assets::LoadReport ignored;  // the template's load reported its problems
  engine::assets::BuildBlueprint(projectile.GetBlueprint(), batch, nullptr, *assets_, ignored);
  const auto* flight = batch.Objects().empty()
                           ? nullptr
                           : batch.Objects().front()->GetComponent<Hands::StraightProjectile>();
  const float step = config->ProjectileSpeed() * engine::Time::FixedDelta();
  if (flight != nullptr && flight->CheckDistance() < step) {
    ObjectProblem(path, object, ShortName(typeid(hand)),
                  "the projectiles of " + projectile.AssetPath() + " sweep " +
                      Number(flight->CheckDistance()) + " a step but fly " + Number(step) +
                      " (speed " + Number(config->ProjectileSpeed()) +
                      " times the fixed step): _checkDistance must be at least that, or they "
                      "pass thin targets between two sweeps");
  }
  batch.Discard();
}

void HandContentChecks::SeeObjects(const std::string& path,
                                   const std::vector<engine::GameObject*>& objects) {
  for (const engine::GameObject* object : objects) {
    for (const auto& component : object->Components()) {
      if (const auto* hand = dynamic_cast<const Hands::Hand*>(component.get())) {
        const Data::Hands::HandConfig* config = hand->Config();
        if (config != nullptr && !hand->TakesConfig(*config)) {
          ObjectProblem(path, *object, ShortName(typeid(*hand)),
                        "the configuration " + config->AssetPath() + " (" +
                            ShortName(typeid(*config)) + ") is not of the family this hand reads");
        } else if (const auto* thrower = dynamic_cast<const Hands::ThrowingHand*>(hand)) {
          if (std::string problem = thrower->ThrowProblem(); !problem.empty())
            ObjectProblem(path, *object, ShortName(typeid(*hand)), "cannot throw: " + problem);
        } else if (const auto* shooter = dynamic_cast<const Hands::Shooter*>(hand)) {
          if (std::string problem = shooter->ShotProblem(); !problem.empty()) {
            ObjectProblem(path, *object, ShortName(typeid(*hand)), "cannot fire: " + problem);
          } else {
            CheckSweep(path, *object, *hand, *shooter->ProjectileTemplate());
          }
        }
      } else if (const auto* controller =
                     dynamic_cast<const Hands::HandController*>(component.get())) {
        if (controller->SkinList() != nullptr) {
          controllers_.push_back({path, ObjectPath(*object),
                                  controller->HandId().value_or(std::string()),
                                  controller->SkinList()});
        }
      } else if (const auto* skins = dynamic_cast<const Skins::SkinsManager*>(component.get())) {
        sawSkinsManager_ = true;
        for (const Skins::SkinConfigList* list : skins->SkinConfigLists())
          managedLists_.push_back(list);
      } else if (const auto* hole = dynamic_cast<const Hands::BlackHole*>(component.get())) {
        if (!(hole->PullSpeed() > 0.0f))
          ObjectProblem(path, *object, "BlackHole",
                        "_pullSpeed must be above 0, or the hole swallows its enemy at once");
      } else if (const auto* body = dynamic_cast<const Enemies::EnemyBody*>(component.get())) {
        if (body->BlackHoleTemplate() == nullptr)
          ObjectProblem(
              path, *object, "EnemyBody",
              "the enemy needs a _blackHoleTemplate, or the black-hole beam cannot take it");
      } else if (const auto* features =
                     dynamic_cast<const Features::FeaturesManager*>(component.get())) {
        if (features->DefaultRightHand() == nullptr || features->DefaultLeftHand() == nullptr) {
          ObjectProblem(path, *object, "FeaturesManager",
                        "a new player needs a default right and a default left hand");
        }
      }
    }
  }
}

void HandContentChecks::Problem(engine::assets::LoadReport& report, const std::string& path,
                                std::string message) const {
  engine::assets::Diagnostic d;
  d.file = assets_->Display(path);
  d.message = std::move(message);
  report.Add(std::move(d));
}

void HandContentChecks::Report(engine::assets::LoadReport& report) const {
  for (const auto& problem : objectProblems_)
    report.Add(problem);
  // The multimap is sorted by id, so files sharing an id are neighbours and comparing with the
  // previous entry finds each clash. Equal ids stay in the order they were seen: files A, B and C
  // with one id give B against A, then C against B. Empty ids get the missing id message instead
  // of a clash.
  for (auto it = handFiles_.begin(); it != handFiles_.end(); ++it) {
    if (it->first.empty()) Problem(report, it->second, "a hand configuration needs an id");
    if (it != handFiles_.begin() && std::prev(it)->first == it->first && !it->first.empty()) {
      Problem(report, it->second,
              "the hand id " + Quoted(it->first) + " is taken by " +
                  assets_->Display(std::prev(it)->second) + "; hand ids must be unique");
    }
  }
  for (auto it = skinFiles_.begin(); it != skinFiles_.end(); ++it) {
    if (it != skinFiles_.begin() && std::prev(it)->first == it->first) {
      Problem(report, it->second,
              "the skin id " + Quoted(it->first) + " is taken by " +
                  assets_->Display(std::prev(it)->second) + "; skin ids must be unique");
    }
  }
  // This lookup depends on handFiles_ being complete, so it cannot move into SeeAsset: a list may
  // be seen before its hand.
  for (const Skins::SkinConfigList* list : skinLists_) {
    const std::string& path = list->AssetPath();
    if (handFiles_.count(list->EntityId()) == 0) {
      Problem(report, path,
              "no hand configuration has the id " + Quoted(list->EntityId()) + " of this list");
    }
    // Membership is tested by the default skin's id, not by its address. Without a default skin
    // there is no id to look up, hence the separate branch.
    const Skins::SkinConfig* fallback = list->DefaultSkin();
    if (fallback == nullptr) {
      Problem(report, path, "the list needs a default skin");
    } else if (!list->Contains(fallback->Id())) {
      Problem(report, path,
              "the default skin " + Quoted(fallback->Id()) + " is not one of the list's skins");
    }
  }
  for (const Controller& c : controllers_) {
    engine::assets::Diagnostic d;
    d.file = assets_->Display(c.file);
    d.objectPath = c.object;
    d.field = "_skinList";
    // Compares addresses, so a different list asset for the same hand does not count as managed.
    const bool managed =
        std::find(managedLists_.begin(), managedLists_.end(), c.skins) != managedLists_.end();
    if (!managed) {
      d.message = c.skins->AssetPath() + " is not one of the skins manager's lists" +
                  (sawSkinsManager_ ? "" : " (no scene has a skins manager)");
      // A controller gets at most one problem here: the hand ids are compared only once its list
      // is known to be managed.
      report.Add(d);
    } else if (!c.handId.empty() && c.handId != c.skins->EntityId()) {
      d.message = c.skins->AssetPath() + " is the skin list of " + Quoted(c.skins->EntityId()) +
                  ", not of this controller's hand " + Quoted(c.handId);
      report.Add(d);
    }
  }
}

}  // namespace spellpath_tool

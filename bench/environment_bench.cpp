// The props and the beam chain at the busy stop of the real game. The chain's spread: one shock
// on a wet enemy spreading over N wet enemies of the stop, with the nested condition signals of
// each link. The environment's frame: the busy stop of `BM_GameStep/30` (in this program too,
// for the comparison) with helmets on the enemies, a tower's beam on each, a hydrant's jets, a
// box in pieces, the enemies wet and shocked, and ten of them in a chain.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "bench/busy_stop.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/core/hub/hub.h"
#include "game/enemies/enemy/enemy.h"
#include "game/enemies/protection/protective_element.h"
#include "game/environment/obstacles/box.h"
#include "game/environment/obstacles/electricity_tower.h"
#include "game/environment/obstacles/gidrant.h"
#include "game/level/chain/beams_chain_controller.h"
#include "game/level/flow/level_manager.h"
#include "game/level/player/player_controller.h"

namespace {

template <class T>
T* FindIn(engine::World& world) {
  std::vector<T*> found;
  for (const auto& scene : world.Scenes())
    for (engine::GameObject* root : scene->RootObjects())
      root->GetComponentsInChildren(found);
  if (found.empty()) throw std::runtime_error("nothing of the kind in the game");
  return found.front();
}

const engine::assets::Template& GameTemplate(const std::string& path) {
  engine::assets::LoadReport report;
  const auto* made =
      engine::assets::AssetDatabase::Default().Load<engine::assets::Template>(path, report);
  if (made == nullptr) throw std::runtime_error(report.ToString());
  return *made;
}

const Data::Symbol* GameElement(const std::string& name) {
  engine::assets::LoadReport report;
  const auto* symbol = engine::assets::AssetDatabase::Default().Load<Data::Symbol>(
      "config/elements/" + name + ".json", report);
  if (symbol == nullptr) throw std::runtime_error(report.ToString());
  return symbol;
}

template <class T>
T& PlaceProp(const std::string& name, const engine::Vector3& at) {
  engine::GameObject* root = engine::assets::Instantiate(
      GameTemplate("templates/obstacles/" + name + ".json"), nullptr, at, engine::IdentityRotation);
  return *root->GetComponent<T>();
}

// Makes the first `members` enemies the current stop's own: moved under its content root,
// gathered again, and the chain told of the stop anew.
Levels::ControlPoint& JoinStop(bench::BusyStop& stop, int members) {
  engine::World& world = stop.App().GetWorld();
  Levels::ControlPoint& point = *FindIn<Levels::LevelManager>(world)->CurrentControlPoint();
  engine::GameObject* content = point.ContentRoot();
  if (content == nullptr) throw std::runtime_error("the first stop has no content");
  for (int i = 0; i < members; ++i)
    stop.Enemies()[static_cast<std::size_t>(i)]->GetTransform().SetParent(&content->GetTransform());
  point.Init(FindIn<Player::PlayerController>(world), engine::render::Camera::Main());
  Data::Hub::ControlPointChanged.OnNext(&point);
  return point;
}

void BM_ChainSpread(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench::BusyStop stop(count, "templates/enemies/grunt.json");
  JoinStop(stop, count);
  const Data::Symbol* electricity = GameElement("electricity");
  const Data::Elements::Condition wet{GameElement("water"), 1.0e6f, 0.0f, false};
  const Data::Elements::Condition shock{electricity, 3.0f, 15.0f, true};
  for (Enemies::Enemy* enemy : stop.Enemies())
    enemy->ApplyCondition(wet);
  const auto* chain = FindIn<Levels::BeamsChainController>(stop.App().GetWorld())->Chain();
  auto dry = [&] {
    for (Enemies::Enemy* enemy : stop.Enemies())
      enemy->Conditions().RemoveCondition(electricity);
  };
  // Warm: every buffer grown to the whole chain.
  for (int i = 0; i < 3; ++i) {
    stop.Enemies().front()->ApplyCondition(shock);
    dry();
  }
  bench::AllocationProbe probe;
  for (auto _ : state) {
    stop.Enemies().front()->ApplyCondition(shock);
    state.PauseTiming();
    if (static_cast<int>(chain->LinkCount()) != count)
      throw std::runtime_error("a link is missing");
    dry();
    state.ResumeTiming();
  }
  probe.Report(state);
}
BENCHMARK(BM_ChainSpread)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_EnvironmentStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench::BusyStop stop(count, "templates/enemies/helmet.json");
  engine::World& world = stop.App().GetWorld();
  if (engine::GameObject* canvas = world.MainScene().Find("Screens")) canvas->SetActive(false);
  JoinStop(stop, 10);
  const engine::Vector3 at = stop.PlayerPosition();
  // Every enemy wet (its puddles), then shocked by the tower (its blinking), which links the ten
  // of the stop.
  const Data::Elements::Condition wet{GameElement("water"), 1.0e6f, 0.0f, false};
  for (Enemies::Enemy* enemy : stop.Enemies())
    enemy->ApplyCondition(wet);
  std::vector<engine::Ref<Enemies::Enemy>> targets(stop.Enemies().begin(), stop.Enemies().end());
  auto& tower = PlaceProp<Envirnoment::ElectricityTower>("electricity_tower",
                                                         at + engine::Vector3(-6, 0, 10));
  tower.SetTargetEnemies(&targets);
  auto& hydrant = PlaceProp<Envirnoment::Gidrant>("gidrant", at + engine::Vector3(2, 0, 16));
  auto& first = PlaceProp<Envirnoment::Box>("box", at + engine::Vector3(5, 0, 9));
  auto& second = PlaceProp<Envirnoment::Box>("box", at + engine::Vector3(6, 0, 11));
  stop.Step();
  tower.Kill();
  hydrant.Kill();
  first.Kill();
  // The shock lasts three seconds (150 frames): the warm and the timed frames fit in it.
  for (int i = 0; i < 40; ++i) {
    if (i == 30) {
      second.Kill();
      // A piece off every helmet, to fade while the frames are timed.
      for (Enemies::Enemy* enemy : stop.Enemies()) {
        std::vector<Enemies::Protection::ProtectiveElement*> armour;
        enemy->GetGameObject().GetComponentsInChildren(armour);
        for (auto* piece : armour)
          piece->TakeDamage(13.0f);
      }
    }
    stop.Step();
  }
  const auto* chain = FindIn<Levels::BeamsChainController>(world)->Chain();
  state.counters["chain_links"] = static_cast<double>(chain->LinkCount());
  state.counters["tower_beams"] = static_cast<double>(tower.Shock()._beams.size());
  bench::AllocationProbe probe;
  for (auto _ : state)
    stop.Step();
  probe.Report(state);
  state.counters["alive_at_end"] = stop.Alive();
  state.counters["still_shocking"] = tower.Shock().IsRunning() ? 1 : 0;
}
BENCHMARK(BM_EnvironmentStep)->Arg(30)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace

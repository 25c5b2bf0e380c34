// The enemies' frame: a crowd of the game's grunts chasing the player over a navigation mesh,
// each burning, shocked and darkened at once, their ragdolls following the walk.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_world.h"
#include "game/core/audio/content_types.h"
#include "game/core/pooling/auto_pooler.h"
#include "game/core/pooling/content_types.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/update/startup.h"
#include "game/enemies/content_types.h"
#include "game/enemies/enemy/enemy.h"

namespace {

constexpr float kStep = 0.02f;

template <class A>
const A& Load(engine::assets::AssetDatabase& assets, const char* path) {
  engine::assets::LoadReport report;
  const A* loaded = assets.Load<A>(path, report);
  if (loaded == nullptr) throw std::runtime_error(report.ToString());
  return *loaded;
}

// N grunts in rows at one end of a long floor, chasing a point at the other end: they walk for
// the whole run without arriving.
void BM_EnemiesStep(benchmark::State& state) {
  Pooling::RegisterContentTypes();
  Audio::RegisterContentTypes();
  Enemies::RegisterContentTypes();
  engine::assets::AssetDatabase assets(BENCH_ASSETS);
  engine::World world{engine::WorldSettings{kStep}};
  UpdateSys::StartUpdatePasses();
  Load<engine::physics::PhysicsConfig>(assets, "config/physics.json")
      .ApplyTo(engine::physics::PhysicsWorld::For(world));
  engine::GameObject& floor = world.MainScene().CreateObject("Floor");
  floor.GetTransform().SetPosition(engine::Vector3(0, -0.5f, 0));
  floor.AddComponent<engine::physics::BoxCollider>().SetSize(engine::Vector3(60, 1, 400));
  floor.AddComponent<engine::nav::NavMeshSurface>();
  auto& pooler = world.MainScene().CreateObject("Poolers").AddComponent<Pooling::AutoPooler>();
  pooler.AudioObjectTemplate =
      &Load<engine::assets::Template>(assets, "templates/audio_object.json");
  // As the game's pre-warmer does: enough sound objects for the hit sounds between two sweeps of
  // the pooler (one per enemy every 0.6 s, swept back every 5 s).
  Pooling::PoolingExt::SustainAutoPool(*pooler.AudioObjectTemplate,
                                       10 * static_cast<int>(state.range(0)),
                                       engine::Vector3(0, -100, 0));

  const auto& grunt = Load<engine::assets::Template>(assets, "templates/enemies/grunt.json");
  const auto count = static_cast<int>(state.range(0));
  std::vector<Enemies::Enemy*> enemies;
  for (int i = 0; i < count; ++i) {
    const engine::Vector3 at(static_cast<float>(i % 10) * 3.0f - 13.5f, 0.0f,
                             -190.0f + static_cast<float>(i / 10) * 3.0f);
    enemies.push_back(engine::assets::Instantiate(grunt, nullptr, at, engine::IdentityRotation)
                          ->GetComponent<Enemies::Enemy>());
  }
  world.Step(kStep);
  const char* elements[] = {"config/elements/fire.json", "config/elements/electricity.json",
                            "config/elements/dark.json"};
  for (Enemies::Enemy* enemy : enemies) {
    enemy->Chase(enemy->GetTransform().Position() + engine::Vector3(0, 0, 380));
    for (const char* element : elements)
      enemy->ApplyCondition({&Load<Data::Symbol>(assets, element), 1e6f, 0.01f, false});
  }
  // Warm: paths found, pools and buffers grown to their size.
  for (int i = 0; i < 200; ++i)
    world.Step(kStep);

  bench::AllocationProbe probe;
  for (auto _ : state)
    world.Step(kStep);
  probe.Report(state);
  state.counters["per_enemy"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  int walking = 0;
  for (const Enemies::Enemy* enemy : enemies)
    walking += enemy->IsMoving() && enemy->IsAlive() ? 1 : 0;
  if (walking != count) state.SkipWithError("an enemy stopped or died during the run");
}
BENCHMARK(BM_EnemiesStep)->Arg(3)->Arg(30)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

// The physics, navigation and ragdoll hot paths: hand queries into crowded levels, a crowd chasing
// the player, and a physics step full of ragdolls.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/ragdoll/puppet.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kRayLength = 10.0f;

using engine::Vector3;
using engine::physics::RaycastHit;
using engine::ragdoll::SegmentDefinition;
using engine::ragdoll::SegmentShape;

engine::Transform& Bone(engine::World& world, engine::Transform& parent, const char* name,
                        const Vector3& offset) {
  engine::GameObject& o = world.MainScene().CreateObject(name, &parent);
  o.GetTransform().SetLocalPosition(offset);
  return o.GetTransform();
}

// A standing enemy of twelve capsule segments (hips, spine, chest, head, two arms and two legs of
// two segments each) on a puppet.
engine::ragdoll::Puppet& Enemy(engine::World& world, const Vector3& at,
                               engine::ragdoll::PuppetMode mode) {
  engine::GameObject& root = world.MainScene().CreateObject("Enemy");
  root.GetTransform().SetPosition(at);
  engine::Transform& hips = Bone(world, root.GetTransform(), "Hips", Vector3(0, 1.0f, 0));
  engine::Transform& spine = Bone(world, hips, "Spine", Vector3(0, 0.25f, 0));
  engine::Transform& chest = Bone(world, spine, "Chest", Vector3(0, 0.25f, 0));
  engine::Transform& head = Bone(world, chest, "Head", Vector3(0, 0.3f, 0));
  std::vector<SegmentDefinition> segments = {
      {&hips, -1, SegmentShape::Capsule, 0.25f, 0.15f, 10.0f},
      {&spine, 0, SegmentShape::Capsule, 0.25f, 0.14f, 6.0f},
      {&chest, 1, SegmentShape::Capsule, 0.3f, 0.15f, 8.0f},
      {&head, 2, SegmentShape::Capsule, 0.25f, 0.11f, 4.0f}};
  for (float side : {-1.0f, 1.0f}) {
    engine::Transform& upperArm = Bone(world, chest, "UpperArm", Vector3(side * 0.25f, 0.2f, 0));
    engine::Transform& foreArm = Bone(world, upperArm, "ForeArm", Vector3(side * 0.3f, 0, 0));
    engine::Transform& thigh = Bone(world, hips, "Thigh", Vector3(side * 0.12f, -0.05f, 0));
    engine::Transform& shin = Bone(world, thigh, "Shin", Vector3(0, -0.45f, 0));
    upperArm.SetLocalEulerAngles(Vector3(0, 0, -side * 90.0f));
    thigh.SetLocalEulerAngles(Vector3(180, 0, 0));
    segments.push_back({&upperArm, 2, SegmentShape::Capsule, 0.28f, 0.06f, 2.0f});
    segments.push_back({&foreArm, static_cast<int>(segments.size()) - 1, SegmentShape::Capsule,
                        0.26f, 0.05f, 1.5f});
    segments.push_back({&thigh, 0, SegmentShape::Capsule, 0.42f, 0.08f, 5.0f});
    segments.push_back(
        {&shin, static_cast<int>(segments.size()) - 1, SegmentShape::Capsule, 0.42f, 0.06f, 3.0f});
  }
  auto& puppet = root.AddComponent<engine::ragdoll::Puppet>();
  puppet.SetMode(mode);
  puppet.Build(segments);
  return puppet;
}

void Box(engine::World& world, const Vector3& at, const Vector3& size) {
  engine::GameObject& o = world.MainScene().CreateObject("Static");
  o.GetTransform().SetPosition(at);
  o.AddComponent<engine::physics::BoxCollider>().SetSize(size);
}

// Enemies on a grid 3 m apart (the field grows with their number, its density does not) and 200
// static boxes among them; the hand aims from the player's place at random points of the field.
struct Field {
  explicit Field(int enemies) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(enemies))));
    extent = static_cast<float>(side) * 3.0f;
    for (int i = 0; i < enemies; ++i)
      Enemy(world,
            Vector3(3.0f * static_cast<float>(i % side), 0, 3.0f * static_cast<float>(i / side)),
            engine::ragdoll::PuppetMode::Kinematic);
    for (int i = 0; i < 200; ++i)
      Box(world,
          Vector3(engine::Random::Range(0.0f, extent), 0.5f, engine::Random::Range(0.0f, extent)),
          Vector3(1.0f));
    for (int i = 0; i < 10; ++i)
      world.Step(kStep);
    // Every ray starts inside the field and runs 10 m along it, so each meets the same crowd
    // whatever the field's size.
    for (std::size_t i = 0; i < rays.size(); ++i) {
      const Vector3 origin(engine::Random::Range(0.0f, extent), 1.5f,
                           engine::Random::Range(0.0f, extent - kRayLength));
      const Vector3 target(origin.x + engine::Random::Range(-1.0f, 1.0f), 1.2f,
                           origin.z + kRayLength);
      rays[i] = engine::Ray{origin, glm::normalize(target - origin)};
    }
  }
  engine::World world{engine::WorldSettings{kStep}};
  float extent = 0.0f;
  std::array<engine::Ray, 256> rays{};
};

void BM_RayCast(benchmark::State& state) {
  engine::Random::InitState(7);
  Field field(static_cast<int>(state.range(0)));
  const auto& physics = engine::physics::PhysicsWorld::For(field.world);
  std::size_t i = 0;
  int hits = 0;
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    const auto hit = physics.Raycast(field.rays[i++ % field.rays.size()], kRayLength);
    hits += hit ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  allocations.Report(state);
  state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RayCast)->Arg(100)->Arg(1000);

void BM_SphereCastNonAlloc(benchmark::State& state) {
  engine::Random::InitState(7);
  Field field(static_cast<int>(state.range(0)));
  const auto& physics = engine::physics::PhysicsWorld::For(field.world);
  std::array<RaycastHit, 32> buffer{};
  std::size_t i = 0;
  int hits = 0;
  // Once round the rays, so that scratch space has grown as a running game's would have.
  for (const engine::Ray& ray : field.rays)
    physics.SphereCastNonAlloc(ray, 0.3f, buffer, kRayLength);
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    hits +=
        physics.SphereCastNonAlloc(field.rays[i++ % field.rays.size()], 0.3f, buffer, kRayLength);
    benchmark::ClobberMemory();
  }
  allocations.Report(state);
  state.counters["hits_per_op"] =
      static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SphereCastNonAlloc)->Arg(100);

// 50 agents spread over a 60 × 60 level with pillars chase a target that circles the middle,
// asking for a new path every frame as a chasing enemy does; one frame per iteration.
void BM_CrowdUpdate(benchmark::State& state) {
  engine::Random::InitState(7);
  engine::World world{engine::WorldSettings{kStep}};
  engine::GameObject& level = world.MainScene().CreateObject("Level");
  auto ground = [&](const Vector3& at, const Vector3& size) {
    engine::GameObject& o = world.MainScene().CreateObject("Ground", &level.GetTransform());
    o.GetTransform().SetPosition(at);
    o.AddComponent<engine::physics::BoxCollider>().SetSize(size);
  };
  ground(Vector3(0, -0.5f, 0), Vector3(60, 1, 60));
  for (int x = -2; x <= 2; ++x)
    for (int z = -2; z <= 2; ++z)
      ground(Vector3(10.0f * static_cast<float>(x), 1, 10.0f * static_cast<float>(z)),
             Vector3(2, 2, 2));
  level.AddComponent<engine::nav::NavMeshSurface>();
  std::vector<engine::nav::NavMeshAgent*> agents;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& o = world.MainScene().CreateObject("Agent");
    const float angle = static_cast<float>(i) * 0.1256f;
    o.GetTransform().SetPosition(Vector3(25.0f * std::cos(angle), 0, 25.0f * std::sin(angle)));
    agents.push_back(&o.AddComponent<engine::nav::NavMeshAgent>());
  }
  world.Step(kStep);
  float t = 0.0f;
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    t += kStep;
    const Vector3 target(8.0f * std::cos(t), 0, 8.0f * std::sin(t));
    for (engine::nav::NavMeshAgent* a : agents)
      a->SetDestination(target);
    world.Step(kStep);
  }
  allocations.Report(state);
  benchmark::DoNotOptimize(agents.front()->GetTransform().Position());
}
BENCHMARK(BM_CrowdUpdate)->Arg(50);

// 30 standing enemies, each a ragdoll in active mode held up by its muscles, on the ground.
void BM_PhysicsStep(benchmark::State& state) {
  engine::World world{engine::WorldSettings{kStep}};
  Box(world, Vector3(0, -0.5f, 0), Vector3(100, 1, 100));
  for (int i = 0; i < state.range(0); ++i)
    Enemy(world, Vector3(2.5f * static_cast<float>(i % 6), 0, 2.5f * static_cast<float>(i / 6)),
          engine::ragdoll::PuppetMode::Active);
  for (int i = 0; i < 10; ++i)
    world.Step(kStep);
  bench::AllocationProbe allocations;
  for (auto _ : state)
    world.Step(kStep);
  allocations.Report(state);
}
BENCHMARK(BM_PhysicsStep)->Arg(30);

}  // namespace

// One frame pass of the update system against the obvious alternative, a plain loop of virtual
// calls over a vector; and the cost of registering and unregistering many objects per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/alloc_counter.h"
#include "bench/spinner.h"
#include "engine/core/world.h"
#include "game/core/update/startup.h"
#include "game/core/update/update_system.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using bench::MakeSpinners;

void BM_PlainLoop(benchmark::State& state) {
  auto spinners = MakeSpinners(state.range(0));
  std::vector<UpdateSys::IUpdatable*> loop;
  for (auto& s : spinners)
    loop.push_back(s.get());
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    for (UpdateSys::IUpdatable* u : loop)
      u->OnSystemUpdate(kFrame);
    benchmark::ClobberMemory();
  }
  allocations.Report(state);
  benchmark::DoNotOptimize(spinners.front()->Angle());
}
BENCHMARK(BM_PlainLoop)->Arg(10000);

void BM_UpdateDispatch(benchmark::State& state) {
  engine::World world;
  UpdateSys::StartUpdatePasses();
  auto spinners = MakeSpinners(state.range(0));
  for (auto& s : spinners)
    UpdateSys::UpdateSystem::StartUpdate(*s);
  world.Step(kFrame);  // the registrations join
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    world.Step(kFrame);
    benchmark::ClobberMemory();
  }
  allocations.Report(state);
  benchmark::DoNotOptimize(spinners.front()->Angle());
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

// Each frame 1,000 objects start updating and the 1,000 that started the frame before stop.
void BM_RegisterChurn(benchmark::State& state) {
  engine::World world;
  UpdateSys::StartUpdatePasses();
  auto a = MakeSpinners(1000);
  auto b = MakeSpinners(1000);
  // Both sets have been registered once before timing, as objects of a running game have.
  for (auto& s : b)
    UpdateSys::UpdateSystem::StartUpdate(*s);
  world.Step(kFrame);
  for (auto& s : b)
    UpdateSys::UpdateSystem::StopUpdate(*s);
  for (auto& s : a)
    UpdateSys::UpdateSystem::StartUpdate(*s);
  world.Step(kFrame);
  bool aRuns = true;
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    auto& stopping = aRuns ? a : b;
    auto& starting = aRuns ? b : a;
    for (auto& s : stopping)
      UpdateSys::UpdateSystem::StopUpdate(*s);
    for (auto& s : starting)
      UpdateSys::UpdateSystem::StartUpdate(*s);
    world.Step(kFrame);
    aRuns = !aRuns;
  }
  allocations.Report(state);
}
BENCHMARK(BM_RegisterChurn);

}  // namespace

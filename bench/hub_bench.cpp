// Firing a hub signal against Boost.Signals2 with the same payload and handlers, and against a
// plain loop over a vector of std::function, the floor for any signal that allows subscribing
// and disposing during a fire.
#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <functional>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/rx/subject.h"
#include "game/core/hub/hub.h"

namespace {

// The handler every peer runs: cheap, so that the delivery itself is what is measured.
struct Sink {
  std::int64_t total = 0;
  void operator()(std::int64_t value) { total += value; }
};

void BM_HubFire(benchmark::State& state) {
  Sink sink;
  std::vector<engine::rx::Subscription> subscriptions;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    subscriptions.push_back(
        Data::Hub::SoftCurrencyChanged.Subscribe([&sink](std::int64_t v) { sink(v); }));
  }
  std::int64_t balance = 0;
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    Data::Hub::SoftCurrencyChanged.OnNext(++balance);
  }
  allocations.Report(state);
  benchmark::DoNotOptimize(sink.total);
}
BENCHMARK(BM_HubFire)->Arg(1)->Arg(8)->Arg(64);

void BM_Signals2Fire(benchmark::State& state) {
  Sink sink;
  boost::signals2::signal<void(std::int64_t)> signal;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    signal.connect([&sink](std::int64_t v) { sink(v); });
  }
  std::int64_t balance = 0;
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    signal(++balance);
  }
  allocations.Report(state);
  benchmark::DoNotOptimize(sink.total);
}
BENCHMARK(BM_Signals2Fire)->Arg(1)->Arg(8)->Arg(64);

void BM_FunctionVectorFire(benchmark::State& state) {
  Sink sink;
  std::vector<std::function<void(std::int64_t)>> handlers;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    handlers.emplace_back([&sink](std::int64_t v) { sink(v); });
  }
  std::int64_t balance = 0;
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    ++balance;
    for (const auto& handler : handlers)
      handler(balance);
    benchmark::ClobberMemory();
  }
  allocations.Report(state);
  benchmark::DoNotOptimize(sink.total);
}
BENCHMARK(BM_FunctionVectorFire)->Arg(1)->Arg(8)->Arg(64);

}  // namespace

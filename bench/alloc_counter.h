#pragma once

#include <cstdint>

namespace benchmark {
class State;
}

namespace bench {

// Heap allocations made so far by this program (every global operator new is counted).
std::uint64_t AllocationCount() noexcept;

// Counts the allocations of a benchmark's timed loop: make one before the loop and call
// `Report` after it; it sets the counter `allocs_per_op` (allocations per iteration).
//
// With `BENCH_TRACE_ALLOCS` set in the environment, every allocation between the two also
// prints its call stack to stderr (resolve the addresses with `addr2line -f -C -e <binary>`):
// the way to find what a loop that should allocate nothing still allocates.
class AllocationProbe {
 public:
  AllocationProbe() noexcept;
  void Report(benchmark::State& state) const;

 private:
  std::uint64_t start_;
};

}  // namespace bench

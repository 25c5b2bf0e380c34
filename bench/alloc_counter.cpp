#include "bench/alloc_counter.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_allocations{0};
std::atomic<bool> g_tracing{false};
thread_local bool t_inTrace = false;

void Write(const char* text, std::size_t size) noexcept {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, text, size);
}

void TraceAllocation() noexcept {
  if (!g_tracing.load(std::memory_order_relaxed) || t_inTrace) return;
  t_inTrace = true;
  void* frames[24];
  const int count = backtrace(frames, 24);
  // One line a frame: the file it lies in and its offset there, for addr2line.
  for (int i = 2; i < count; ++i) {
    Dl_info info{};
    if (dladdr(frames[i], &info) == 0 || info.dli_fname == nullptr) continue;
    const auto offset = reinterpret_cast<std::uintptr_t>(frames[i]) -
                        reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
    char line[512];
    const int n = std::snprintf(line, sizeof line, "%s 0x%zx\n", info.dli_fname,
                                static_cast<std::size_t>(offset));
    if (n > 0) Write(line, static_cast<std::size_t>(std::min(n, int{sizeof line} - 1)));
  }
  Write("----\n", 5);
  t_inTrace = false;
}

void* Allocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  TraceAllocation();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  TraceAllocation();
  const auto align = static_cast<std::size_t>(alignment);
  if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
  return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return AllocateAligned(size, a);
}
// Memory from malloc and aligned_alloc is both released with free, so every form of delete can do
// the same.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

namespace bench {

std::uint64_t AllocationCount() noexcept {
  return g_allocations.load(std::memory_order_relaxed);
}

AllocationProbe::AllocationProbe() noexcept {
  if (std::getenv("BENCH_TRACE_ALLOCS") != nullptr) {
    // The first stack walk loads the unwinder, which allocates: done before counting starts.
    void* frames[4];
    backtrace(frames, 4);
    g_tracing = true;
  }
  start_ = AllocationCount();
}

void AllocationProbe::Report(benchmark::State& state) const {
  g_tracing = false;
  state.counters["allocs_per_op"] = benchmark::Counter(
      static_cast<double>(AllocationCount() - start_), benchmark::Counter::kAvgIterations);
}

}  // namespace bench

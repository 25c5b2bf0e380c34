// Preloaded into the game to lay its memory out differently: every allocation through `new`
// gets a tail of 0 to 240 bytes, varying from one allocation to the next, so that objects land
// at other addresses, in other orders relative to each other, and freed blocks are reused in
// other patterns. A run that depends on where things sit in memory shows it in its trace.
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<unsigned> g_allocations{0};

std::size_t Tail() {
  const unsigned n = g_allocations.fetch_add(1, std::memory_order_relaxed);
  return ((n * 2654435761u) >> 28) * 16u;
}

void* Allocate(std::size_t size) {
  void* p = std::malloc(size + Tail());
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size + Tail());
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size + Tail());
}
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

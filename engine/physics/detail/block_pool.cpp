#include "engine/physics/detail/block_pool.h"

#include <array>
#include <cstddef>
#include <mutex>
#include <new>

namespace engine::physics::detail {

namespace {

// Each block starts with a header naming its class (-1: too big to keep), as long as the
// alignment `operator new` gives, so the memory after it is aligned as well.
constexpr std::size_t kHeader = alignof(std::max_align_t);
constexpr std::size_t kSmallest = 32;
constexpr int kClasses = 12;  // 32 B to 64 KiB, in powers of two

struct FreeBlock {
  FreeBlock* next;
};

class BlockPool {
 public:
  void* Allocate(std::size_t size) {
    const int c = ClassOf(size + kHeader);
    void* raw = c >= 0 ? TakeFree(c) : nullptr;
    if (raw == nullptr) {
      raw = ::operator new(c >= 0 ? kSmallest << c : size + kHeader);
      const std::lock_guard lock(mutex_);
      ++fromHeap_;
    }
    *static_cast<int*>(raw) = c;
    return static_cast<char*>(raw) + kHeader;
  }

  void Free(void* block) noexcept {
    if (block == nullptr) return;
    char* raw = static_cast<char*>(block) - kHeader;
    const int c = *reinterpret_cast<const int*>(raw);
    if (c < 0) {
      ::operator delete(raw);
      return;
    }
    auto* freed = reinterpret_cast<FreeBlock*>(raw);
    const std::lock_guard lock(mutex_);
    freed->next = free_[static_cast<std::size_t>(c)];
    free_[static_cast<std::size_t>(c)] = freed;
    ++freeCount_[static_cast<std::size_t>(c)];
  }

  void KeepSpare(std::size_t count, std::size_t largest) {
    for (int c = 0; c < kClasses && (kSmallest << c) <= largest + kHeader; ++c) {
      const auto k = static_cast<std::size_t>(c);
      while (true) {
        {
          const std::lock_guard lock(mutex_);
          if (freeCount_[k] >= count) break;
          ++fromHeap_;
        }
        void* raw = ::operator new(kSmallest << c);
        *static_cast<int*>(raw) = c;
        Free(static_cast<char*>(raw) + kHeader);
      }
    }
  }

  std::uint64_t FromHeap() {
    const std::lock_guard lock(mutex_);
    return fromHeap_;
  }

 private:
  static int ClassOf(std::size_t bytes) noexcept {
    int c = 0;
    for (std::size_t capacity = kSmallest; capacity < bytes; capacity <<= 1) {
      if (++c == kClasses) return -1;
    }
    return c;
  }

  void* TakeFree(int c) {
    const std::lock_guard lock(mutex_);
    FreeBlock* block = free_[static_cast<std::size_t>(c)];
    if (block != nullptr) {
      free_[static_cast<std::size_t>(c)] = block->next;
      --freeCount_[static_cast<std::size_t>(c)];
    }
    return block;
  }

  std::mutex mutex_;
  std::array<FreeBlock*, kClasses> free_{};
  std::array<std::size_t, kClasses> freeCount_{};
  std::uint64_t fromHeap_ = 0;
};

// Never destroyed: Bullet may still free blocks while the process winds down.
BlockPool& Pool() {
  static BlockPool* const pool = new BlockPool;
  return *pool;
}

}  // namespace

void* AllocateBulletBlock(std::size_t size) {
  return Pool().Allocate(size);
}

void FreeBulletBlock(void* block) noexcept {
  Pool().Free(block);
}

void KeepSpareBulletBlocks(std::size_t count, std::size_t largest) {
  Pool().KeepSpare(count, largest);
}

std::uint64_t BulletBlocksFromHeap() noexcept {
  return Pool().FromHeap();
}

}  // namespace engine::physics::detail

/*
 * Checks that memory Bullet frees is kept and handed out again instead of being fetched anew from
 * the heap. One test calls Bullet's aligned allocator directly, the other runs a scene in which a
 * contact is made and ended again and again. Both read the count of heap blocks before and after
 * equal work, so it is the difference between two readings that matters.
 */
#include "engine/physics/detail/block_pool.h"

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vector3;
using engine::physics::detail::BulletBlocksFromHeap;

TEST(BulletBlockPool, BulletTakesItsMemoryFromThePoolAndItsFreedBlocksBack) {
  std::vector<void*> blocks;
  auto take = [&](std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      blocks.push_back(btAlignedAlloc(300, 16));
  };
  auto give = [&] {
    for (void* block : blocks) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
      btAlignedFree(block);
    }
    blocks.clear();
  };
  // Read first and not taken as zero: the counter may already have moved by the time this test
  // starts.
  const std::uint64_t start = BulletBlocksFromHeap();
  take(1000);
  const std::uint64_t grown = BulletBlocksFromHeap();
  EXPECT_GT(grown, start) << "more blocks of a size than were ever freed come from the heap";
  give();
  take(1000);
  EXPECT_EQ(BulletBlocksFromHeap(), grown) << "the same number again reuses the freed ones";
  give();
  // Too big to keep: straight from the heap and back.
  void* big = btAlignedAlloc(1 << 20, 16);
  EXPECT_NE(big, nullptr);
  btAlignedFree(big);
}

class BulletBlockPoolStep : public testing_support::PhysicsTest {};

TEST_F(BulletBlockPoolStep, BodiesThatTouchAgainTakeNothingMoreFromTheHeap) {
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  auto& crate = Body("Crate", Vector3(0, 0.6f, 0));
  // At 0.6 the crate's underside is 0.1 above the ground's top; at 20 it is far out of reach, so
  // the pair has to end.
  auto land = [&] {
    crate.GetTransform().SetPosition(Vector3(0, 0.6f, 0));
    Steps(5);
    crate.GetTransform().SetPosition(Vector3(0, 20, 0));
    Steps(5);
  };
  // The pair's collision algorithm and manifold are made and let go; the second time round
  // finds the broadphase's and solver's buffers grown.
  land();
  land();
  const std::uint64_t warm = BulletBlocksFromHeap();
  for (int i = 0; i < 3; ++i)
    land();
  EXPECT_EQ(BulletBlocksFromHeap(), warm);
}

}  // namespace

#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::physics::detail {

// Where Bullet takes its memory. A block of up to 64 KiB that Bullet frees goes on a free list of
// its size class, and the next request of that class takes it back: pairs that start touching,
// bodies that are rebuilt and shapes that are made again reuse memory instead of asking the heap
// each time. New blocks come from `operator new`, so whatever watches the heap sees them.
//
// The simulation points Bullet here before `main` (in every program that links it), so that no
// block is ever freed to an allocator it did not come from; the free lists live as long as the
// process.
void* AllocateBulletBlock(std::size_t size);
void FreeBulletBlock(void* block) noexcept;

// Tops up the free lists of the classes of blocks up to `largest` bytes to `count` each. Bullet
// makes small blocks as pairs start touching (their algorithms, manifolds and caches): a world
// keeps some spare while a level loads, so that a crowd piling up later takes none from the heap.
void KeepSpareBulletBlocks(std::size_t count, std::size_t largest);

// How many blocks the pool has taken from the heap so far.
std::uint64_t BulletBlocksFromHeap() noexcept;

}  // namespace engine::physics::detail

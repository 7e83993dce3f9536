#include "engine/core/object_arena.h"

#include <cstdint>
#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#define ENGINE_ARENA_BLOCKS 1
#endif
#if defined(__SANITIZE_ADDRESS__)
#undef ENGINE_ARENA_BLOCKS
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#undef ENGINE_ARENA_BLOCKS
#endif
#endif

namespace engine::object_arena {

#ifdef ENGINE_ARENA_BLOCKS
namespace {

constexpr std::size_t kGrain = 16;  // every object's alignment is at most this
constexpr std::size_t kLine = 64;   // a cache line
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kBlock = std::size_t(2) << 20;  // one huge page

struct FreeBlock {
  FreeBlock* next;
};

struct Arena {
  char* next = nullptr;  // the unused rest of the current block
  char* end = nullptr;
  FreeBlock* free[kLargest / kGrain + 1] = {};  // by size in grains
};

thread_local Arena t_arena;

// A fresh block aligned to its size, so the system can back it with one huge page.
char* NewBlock() {
  void* got = mmap(nullptr, 2 * kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (got == MAP_FAILED) throw std::bad_alloc();
  char* start = static_cast<char*>(got);
  const std::size_t lead = (kBlock - reinterpret_cast<std::uintptr_t>(start) % kBlock) % kBlock;
  if (lead) munmap(start, lead);
  munmap(start + lead + kBlock, kBlock - lead);
  char* block = start + lead;
  madvise(block, kBlock, MADV_HUGEPAGE);  // a hint; without it the pages are ordinary
  return block;
}

// Sizes in grains: objects of a cache line or more take whole lines.
std::size_t GrainsOf(std::size_t bytes) {
  const std::size_t line = bytes < kLine ? kGrain : kLine;
  return (bytes + line - 1) / line * (line / kGrain);
}

// Puts the unused memory from `from` to `to` on the free lists: pieces up to the next line, then
// whole lines (each on its line, as blocks of a line must be).
void Scatter(char* from, char* to) {
  while (std::size_t(to - from) >= kGrain) {
    const std::size_t toLine = (kLine - reinterpret_cast<std::uintptr_t>(from) % kLine) % kLine;
    std::size_t piece = toLine ? toLine : kLine;
    if (piece > std::size_t(to - from)) piece = std::size_t(to - from) / kGrain * kGrain;
    Free(from, piece);
    from += piece;
  }
}

}  // namespace

void* Allocate(std::size_t bytes) {
  if (bytes > kLargest) return ::operator new(bytes);
  const std::size_t grains = GrainsOf(bytes);
  Arena& arena = t_arena;
  if (FreeBlock* reused = arena.free[grains]) {
    arena.free[grains] = reused->next;
    return reused;
  }
  const std::size_t size = grains * kGrain;
  // An object of a line or more starts on a line, so its first fields (the ones every pass
  // reads: its class, its flags) share one line; the gap before it serves small blocks.
  char* start = arena.next;
  if (size >= kLine) start += (kLine - reinterpret_cast<std::uintptr_t>(start) % kLine) % kLine;
  if (start > arena.end || std::size_t(arena.end - start) < size) {
    Scatter(arena.next, arena.end);
    arena.next = NewBlock();
    arena.end = arena.next + kBlock;
    start = arena.next;
  }
  Scatter(arena.next, start);
  arena.next = start + size;
  return start;
}

void Free(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes > kLargest) return ::operator delete(block);
  const std::size_t grains = GrainsOf(bytes);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = t_arena.free[grains];
  t_arena.free[grains] = freed;
}

bool Pooled() { return true; }

#else

bool Pooled() { return false; }
void* Allocate(std::size_t bytes) { return ::operator new(bytes); }
void Free(void* block, std::size_t) noexcept { ::operator delete(block); }

#endif

}  // namespace engine::object_arena

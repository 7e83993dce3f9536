#pragma once
// ObjectArena: where scene objects and components live (Object's operator new and delete).
//
// A crowd of thousands of men is a few hundred thousand small objects, and every frame each pass
// over the crowd reads a few of them per man. From the general heap they come spread over pages
// of 4 KB among strings and vectors, so a pass pays a page-table walk for nearly every man once
// the crowd outgrows the processor's address cache. Here they are carved, in the order they are
// made, from large blocks the system may back with huge pages: one man's objects lie together,
// and the crowd's fit in a few dozen pages.
//
// Blocks are rounded to 16 bytes; a freed block is kept on its size's free list and given to the
// next object of that size. The memory lives as long as the process (like the life tokens' slabs,
// engine/core/object.cpp). Each thread has its own lists; a block freed on another thread than
// the one that made it simply joins that thread's list. Large objects and sanitizer builds (whose
// checks of freed memory only watch the general heap) use the general heap.

#include <cstddef>

namespace engine::object_arena {

void* Allocate(std::size_t bytes);
// `bytes` is what was asked of Allocate for this block.
void Free(void* block, std::size_t bytes) noexcept;
// Whether objects come from the arena's blocks (false where they come from the general heap).
bool Pooled();

}  // namespace engine::object_arena

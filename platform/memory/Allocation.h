#pragma once

// The program's heap front: the allocation functions of the host and the benchmark programs
// (platform/memory/GlobalAllocation.cpp replaces the global operator new and delete with these)
// keep freed small blocks per thread (SmallBlockCache.h says why) and take the rest from malloc.
//
// Under the sanitizers (and so in the fuzz build) the front is compiled out and every call goes
// straight to malloc and free: the sanitizers must see every allocation and every free.

#include "platform/memory/SmallBlockCache.h"

#include <malloc.h>

#include <cstddef>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define RUVO_HEAP_FRONT 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define RUVO_HEAP_FRONT 0
#endif
#endif
#if !defined(RUVO_HEAP_FRONT)
#define RUVO_HEAP_FRONT 1
#endif

namespace ruvo::memory {

// The C heap, as ThreadBlockCache's heap.
struct SystemHeap {
    static void* Allocate(std::size_t size) noexcept { return std::malloc(size); }
    static void Free(void* block) noexcept { std::free(block); }
    static std::size_t UsableSize(void* block) noexcept { return malloc_usable_size(block); }
    // Keeps the top of the heap from being given back and taken again on every cycle (see .cpp).
    static void Start() noexcept;
};

using HeapFront = ThreadBlockCache<SystemHeap>;

// nullptr when the heap is exhausted.
inline void* TryAllocate(std::size_t size) noexcept
{
#if RUVO_HEAP_FRONT
    return HeapFront::Allocate(size);
#else
    return std::malloc(size == 0 ? 1 : size);
#endif
}

// operator new's contract: on exhaustion, the new handler until it gives up, then std::bad_alloc.
void* AllocateWithHandler(std::size_t size);

inline void* Allocate(std::size_t size)
{
    if (void* block = TryAllocate(size)) {
        return block;
    }
    return AllocateWithHandler(size);
}

inline void Deallocate(void* block) noexcept
{
#if RUVO_HEAP_FRONT
    HeapFront::Free(block);
#else
    std::free(block);
#endif
}

// `size` is the size the block was allocated with.
inline void Deallocate(void* block, std::size_t size) noexcept
{
#if RUVO_HEAP_FRONT
    HeapFront::Free(block, size);
#else
    (void)size;
    std::free(block);
#endif
}

// Returns the calling thread's kept blocks to the heap (a no-op where the front is compiled out or
// the program's allocation functions are not replaced).
void ReleaseThreadCache() noexcept;

} // namespace ruvo::memory

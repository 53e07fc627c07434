#pragma once

// The process heap as a loading screen sees it: how much is in use, and giving what is free back to the system
// (a screen that is about to load a large scene makes room first). Main thread.

#include <cstddef>

namespace ruvo::engine {

struct Memory {
    Memory() = delete;
    // Bytes of the heap handed out and not yet freed (0 where the allocator does not tell); the free
    // blocks the allocation functions keep for reuse (platform/memory/Allocation.h) count as handed out.
    static std::size_t HeapBytesInUse();
    // Returns the heap's free memory to the system (with the free blocks the calling thread keeps).
    static void ReleaseUnused();
};

} // namespace ruvo::engine

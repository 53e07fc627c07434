#include "platform/memory/Allocation.h"

#include <malloc.h>

#include <new>

namespace ruvo::memory {

// With small blocks kept by the front instead of freed, the large blocks freed around them merge
// with the top of the heap more often, and glibc gives the top back to the system once it exceeds
// 128 KiB (its default trim threshold): a cycle that allocates and frees a few hundred KiB (the
// reference library's arena decoding the list of WireBench) then paid a brk call and page faults
// for every page on every cycle. The thresholds are set to what glibc's own adjustment reaches
// after one freed block of 1 MiB (which fixes them; that adjustment stops once either is set):
// blocks of 1 MiB and more come from their own mapping, and up to 2 MiB at the top stay in the
// heap. engine::Memory::ReleaseUnused still gives back everything free.
void SystemHeap::Start() noexcept
{
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);
}

void* AllocateWithHandler(std::size_t size)
{
    for (;;) {
        if (void* block = TryAllocate(size)) {
            return block;
        }
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
    }
}

void ReleaseThreadCache() noexcept
{
#if RUVO_HEAP_FRONT
    HeapFront::FlushThisThread();
#endif
}

} // namespace ruvo::memory

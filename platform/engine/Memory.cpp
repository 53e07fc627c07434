#include "platform/engine/Memory.h"

#include "platform/memory/Allocation.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ruvo::engine {

std::size_t Memory::HeapBytesInUse()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return 0;
#endif
}

void Memory::ReleaseUnused()
{
    // The free blocks the calling thread's allocation functions keep count as in use to the heap.
    memory::ReleaseThreadCache();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace ruvo::engine

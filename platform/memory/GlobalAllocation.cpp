// The replaced global allocation functions, every form: the ordinary ones through the heap front
// (platform/memory/Allocation.h), the aligned ones straight to the C heap. Not part of the platform
// library: a program links them explicitly (the host and the benchmark programs, through the
// `ruvo_allocation_functions` object library of this folder's Build.cmake), and no sanitized or fuzz
// build does, so that the sanitizers keep seeing every allocation.
#include "platform/memory/Allocation.h"

#include <cstdlib>
#include <new>

#if RUVO_HEAP_FRONT

namespace {

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    const auto align = static_cast<std::size_t>(alignment);
    for (;;) {
        void* block = nullptr;
        if (posix_memalign(&block, align < sizeof(void*) ? sizeof(void*) : align, size == 0 ? 1 : size) == 0) {
            return block;
        }
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
    }
}

} // namespace

void* operator new(std::size_t size)
{
    return ruvo::memory::Allocate(size);
}
void* operator new[](std::size_t size)
{
    return ruvo::memory::Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ruvo::memory::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ruvo::memory::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* block) noexcept
{
    ruvo::memory::Deallocate(block);
}
void operator delete[](void* block) noexcept
{
    ruvo::memory::Deallocate(block);
}
void operator delete(void* block, std::size_t size) noexcept
{
    ruvo::memory::Deallocate(block, size);
}
void operator delete[](void* block, std::size_t size) noexcept
{
    ruvo::memory::Deallocate(block, size);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    ruvo::memory::Deallocate(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    ruvo::memory::Deallocate(block);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* block, std::align_val_t) noexcept
{
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept
{
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(block);
}

#endif

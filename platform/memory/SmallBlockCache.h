#pragma once

// Freed small heap blocks kept for reuse, per size class, and a per-thread front over a heap that
// hands them out again before asking the heap.
//
// Why: records hold std:: strings, lists, maps and shared records, so decoding a list of games
// allocates once per list, map node and long string (about 1 900 blocks for 50 games) and destroying
// it frees them all. glibc's own per-thread cache keeps only 7 freed blocks per size; the rest go to
// its fast bins, and the next request of more than 1 KiB (the next list of turns) merges them all
// back, only for the next decode to split them again. That cache cannot be enlarged at run time, so
// the program's allocation functions keep a larger one of their own (platform/memory/Allocation.h).

#include <pthread.h>

#include <cstddef>
#include <cstdint>

namespace ruvo::memory {

// Up to a bounded number of blocks per size class, in intrusive lists (a free block holds the link),
// so the cache itself allocates nothing. A class holds blocks of one usable size: 24, 40, ... 264
// bytes, the usable sizes of the 64-bit glibc heap's chunks, so that the class of a block handed in
// without its size follows from the heap's usable size. A block belongs to the largest class whose
// size it can hold; one that fits no class (or finds its class full) is the caller's to free.
class SmallBlockCache {
public:
    static constexpr std::size_t Classes = 16;
    static constexpr std::size_t NoClass = Classes;
    // The bound: each class keeps at most this many bytes of blocks, so a thread's cache holds at
    // most Classes * BytesPerClass (1 MiB), and usually far less: only what that thread freed.
    static constexpr std::size_t BytesPerClass = 64 * 1024;

    static constexpr std::size_t BlockSize(std::size_t sizeClass) { return 24 + 16 * sizeClass; }
    static constexpr std::size_t LargestBlock = 24 + 16 * (Classes - 1);
    static constexpr std::size_t Capacity(std::size_t sizeClass) { return BytesPerClass / BlockSize(sizeClass); }

    // The class that serves a request of `size` bytes (NoClass: larger than any class).
    static constexpr std::size_t ClassOfRequest(std::size_t size)
    {
        if (size > LargestBlock) {
            return NoClass;
        }
        return size <= 24 ? 0 : (size - 24 + 15) / 16;
    }
    // The class a block of `usable` bytes can serve (NoClass: too small or too large to keep).
    static constexpr std::size_t ClassOfBlock(std::size_t usable)
    {
        if (usable < 24 || usable > LargestBlock) {
            return NoClass;
        }
        return (usable - 24) / 16;
    }

    // A kept block of the class, or nullptr when there is none.
    void* Pop(std::size_t sizeClass) noexcept
    {
        Node* node = _heads[sizeClass];
        if (node == nullptr) {
            return nullptr;
        }
        _heads[sizeClass] = node->Next;
        --_counts[sizeClass];
        return node;
    }
    // Keeps the block (at least BlockSize(sizeClass) bytes); false when the class is full.
    bool Push(void* block, std::size_t sizeClass) noexcept
    {
        if (_counts[sizeClass] >= Capacity(sizeClass)) {
            return false;
        }
        auto* node = static_cast<Node*>(block);
        node->Next = _heads[sizeClass];
        _heads[sizeClass] = node;
        ++_counts[sizeClass];
        return true;
    }
    // Hands every kept block to `free` and empties the cache.
    template<class Free> void Flush(Free free) noexcept
    {
        for (std::size_t sizeClass = 0; sizeClass < Classes; ++sizeClass) {
            while (void* block = Pop(sizeClass)) {
                free(block);
            }
        }
    }
    std::size_t Count(std::size_t sizeClass) const noexcept { return _counts[sizeClass]; }

private:
    struct Node {
        Node* Next;
    };
    Node* _heads[Classes] {};
    std::uint32_t _counts[Classes] {};
};

// One SmallBlockCache per thread in front of a heap. `Heap` has static Allocate(size) (nullptr on
// failure), Free(block), UsableSize(block) and Start() (called once, when the first thread starts
// keeping blocks). A block freed on another thread than the one that
// allocated it simply joins the freeing thread's cache: every block is the heap's own. A thread's
// cache is flushed to the heap when the thread exits; blocks freed after that (by later exit
// handlers) go straight to the heap. The main thread's cache is not flushed at exit: the process
// ends.
template<class Heap> class ThreadBlockCache {
public:
    static void* Allocate(std::size_t size) noexcept
    {
        const std::size_t sizeClass = SmallBlockCache::ClassOfRequest(size);
        if (sizeClass == SmallBlockCache::NoClass) {
            return Heap::Allocate(size);
        }
        // A thread that has not kept anything yet, or has been flushed at its exit, finds none.
        if (void* block = _cache.Pop(sizeClass)) {
            return block;
        }
        return Heap::Allocate(SmallBlockCache::BlockSize(sizeClass));
    }
    // `size` is the size the block was allocated with.
    static void Free(void* block, std::size_t size) noexcept
    {
        if (block != nullptr) {
            Keep(block, SmallBlockCache::ClassOfRequest(size));
        }
    }
    static void Free(void* block) noexcept
    {
        if (block != nullptr) {
            Keep(block, SmallBlockCache::ClassOfBlock(Heap::UsableSize(block)));
        }
    }
    // Returns the calling thread's kept blocks to the heap (before a trim of the heap).
    static void FlushThisThread() noexcept { _cache.Flush(Heap::Free); }
    static std::size_t CountOnThisThread(std::size_t sizeClass) noexcept { return _cache.Count(sizeClass); }

private:
    enum class State : std::uint8_t { Unused, Live, Finished };

    static void Keep(void* block, std::size_t sizeClass) noexcept
    {
        if (sizeClass != SmallBlockCache::NoClass && (_state == State::Live || StartThread())
            && _cache.Push(block, sizeClass)) {
            return;
        }
        Heap::Free(block);
    }
    // The thread's first kept block: registers the flush at its exit (without it, nothing is kept).
    static bool StartThread() noexcept
    {
        if (_state != State::Unused) {
            return false;
        }
        static const bool started = (Heap::Start(), true);
        (void)started;
        const ExitKey& key = TheExitKey();
        if (!key.Valid || pthread_setspecific(key.Key, &_cache) != 0) {
            _state = State::Finished;
            return false;
        }
        _state = State::Live;
        return true;
    }
    static void OnThreadExit(void*) noexcept
    {
        _state = State::Finished;
        FlushThisThread();
    }
    struct ExitKey {
        pthread_key_t Key {};
        bool Valid = false;
        ExitKey() { Valid = pthread_key_create(&Key, &ThreadBlockCache::OnThreadExit) == 0; }
    };
    static const ExitKey& TheExitKey() noexcept
    {
        static const ExitKey key;
        return key;
    }

    // Constant-initialised and trivially destructible: no initialisation check on each use.
    static constinit inline thread_local SmallBlockCache _cache {};
    static constinit inline thread_local State _state = State::Unused;
};

} // namespace ruvo::memory

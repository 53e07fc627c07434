/*
 * Checks the block cache in two layers: first the class arithmetic and the lists of
 * SmallBlockCache on plain malloc blocks, then ThreadBlockCache over a heap that counts its calls.
 * The counters show whether a block was reused, kept or handed back, which the pointers alone
 * can't tell. The thread tests free blocks inside a short-lived thread and read the totals after
 * join, because the flush runs at that thread's exit.
 */
#include "platform/memory/SmallBlockCache.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

namespace ruvo::memory {
namespace {

using Cache = SmallBlockCache;

TEST(SmallBlockCacheTest, MapsRequestsAndBlocksToTheClassesTheyFit)
{
    struct Case {
        std::size_t Size;
        std::size_t RequestClass; // the class that serves a request of Size bytes
        std::size_t BlockClass; // the class a block of Size usable bytes can serve
    };
    // A request rounds up to a class and a block rounds down, so sizes between two classes differ:
    // for 25, the request gives (25 - 24 + 15) / 16 = 1 and the block (25 - 24) / 16 = 0. The rows
    // sit on both sides of the edges at 24, 40 and 264.
    const Case cases[] = {
        {0, 0, Cache::NoClass},
        {1, 0, Cache::NoClass},
        {23, 0, Cache::NoClass},
        {24, 0, 0},
        {25, 1, 0},
        {39, 1, 0},
        {40, 1, 1},
        {41, 2, 1},
        {248, 14, 14},
        {263, 15, 14},
        {264, 15, 15},
        {265, Cache::NoClass, Cache::NoClass},
        {100'000, Cache::NoClass, Cache::NoClass},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cache::ClassOfRequest(c.Size), c.RequestClass) << c.Size;
        EXPECT_EQ(Cache::ClassOfBlock(c.Size), c.BlockClass) << c.Size;
        // Together the two checks make reuse sound: a class's blocks are large enough for its
        // requests, and a kept block is never smaller than its class promises.
        if (c.RequestClass != Cache::NoClass) {
            EXPECT_GE(Cache::BlockSize(c.RequestClass), c.Size);
        }
        if (c.BlockClass != Cache::NoClass) {
            EXPECT_LE(Cache::BlockSize(c.BlockClass), c.Size);
        }
    }
    EXPECT_EQ(Cache::LargestBlock, Cache::BlockSize(Cache::Classes - 1));
    // Capacity rounds down, so a class can stay under its share: class 0 keeps 65536 / 24 = 2730
    // blocks, which is 65520 bytes.
    std::size_t bound = 0;
    for (std::size_t sizeClass = 0; sizeClass < Cache::Classes; ++sizeClass) {
        bound += Cache::Capacity(sizeClass) * Cache::BlockSize(sizeClass);
    }
    EXPECT_LE(bound, Cache::Classes * Cache::BytesPerClass);
}

TEST(SmallBlockCacheTest, KeepsBlocksPerClassUpToItsBoundAndFlushesThemAll)
{
    Cache cache;
    // One block more than class 0 can hold, so that the last push meets a full class.
    std::vector<void*> small(Cache::Capacity(0) + 1);
    for (void*& block : small) {
        block = std::malloc(Cache::BlockSize(0));
    }
    void* large = std::malloc(Cache::BlockSize(3));

    for (std::size_t i = 0; i < Cache::Capacity(0); ++i) {
        ASSERT_TRUE(cache.Push(small[i], 0));
    }
    EXPECT_FALSE(cache.Push(small.back(), 0)) << "a full class refuses the block: the caller frees it";
    std::free(small.back());
    EXPECT_TRUE(cache.Push(large, 3));
    EXPECT_EQ(cache.Count(0), Cache::Capacity(0));
    EXPECT_EQ(cache.Count(3), 1u);
    EXPECT_EQ(cache.Pop(1), nullptr);

    // Last in, first out, and only from its own class.
    EXPECT_EQ(cache.Pop(3), large);
    EXPECT_EQ(cache.Pop(3), nullptr);
    EXPECT_EQ(cache.Pop(0), small[Cache::Capacity(0) - 1]);
    // Put back so that the flush has to empty two classes.
    EXPECT_TRUE(cache.Push(large, 3));

    std::set<void*> freed;
    cache.Flush([&](void* block) {
        freed.insert(block);
        std::free(block);
    });
    // This block was popped above and not pushed again, so the flush missed it. The set therefore
    // holds Capacity(0) - 1 small blocks and the large one, Capacity(0) in all.
    std::free(small[Cache::Capacity(0) - 1]);
    EXPECT_EQ(freed.size(), Cache::Capacity(0));
    EXPECT_TRUE(freed.contains(large));
    EXPECT_EQ(cache.Count(0), 0u);
    EXPECT_EQ(cache.Pop(0), nullptr);
}

// The C heap, counted; one type per test, so that each has its own per-thread caches.
template<int Tag> struct CountingHeap {
    // Atomic because the tests' threads and the main thread both use them. They are never reset,
    // so the exact counts expected below rely on each tag serving one test.
    static inline std::atomic<int> Allocations {0};
    static inline std::atomic<int> Frees {0};
    static inline std::atomic<int> Starts {0};
    static void* Allocate(std::size_t size) noexcept
    {
        ++Allocations;
        return std::malloc(size);
    }
    static void Free(void* block) noexcept
    {
        ++Frees;
        std::free(block);
    }
    static std::size_t UsableSize(void* block) noexcept { return malloc_usable_size(block); }
    static void Start() noexcept { ++Starts; }
};

TEST(ThreadBlockCacheTest, ReusesFreedBlocksOfTheThreadAndFlushesThemWhenItExits)
{
    using Heap = CountingHeap<1>;
    using Front = ThreadBlockCache<Heap>;
    const std::size_t capacity = Cache::Capacity(Cache::ClassOfRequest(20));
    std::thread([&] {
        std::vector<void*> blocks;
        for (std::size_t i = 0; i < capacity + 10; ++i) {
            blocks.push_back(Front::Allocate(20));
        }
        EXPECT_EQ(Heap::Allocations, static_cast<int>(capacity + 10));
        for (void* block : blocks) {
            Front::Free(block, 20);
        }
        EXPECT_EQ(Heap::Frees, 10) << "beyond the bound, blocks go back to the heap";
        EXPECT_EQ(Front::CountOnThisThread(Cache::ClassOfRequest(20)), capacity);

        // Requests of the same class, sized or not, are served from the kept blocks.
        void* again = Front::Allocate(17);
        // The first `capacity` frees were kept and the last 10 refused, so the top of the list is
        // the block at capacity - 1.
        EXPECT_EQ(again, blocks[capacity - 1]);
        // Without a size, the class comes from the heap's usable size, which must lead back to
        // class 0 for the next request to find the block.
        Front::Free(again);
        EXPECT_EQ(Front::Allocate(24), again);
        Front::Free(again, 24);
        EXPECT_EQ(Heap::Allocations, static_cast<int>(capacity + 10));

        Front::Free(nullptr, 20);
        Front::Free(nullptr);
        EXPECT_EQ(Front::Allocate(20), again) << "freeing nothing keeps nothing";
        Front::Free(again, 20);

        // Larger than any class: straight to the heap both ways.
        void* large = Front::Allocate(4096);
        Front::Free(large, 4096);
        EXPECT_EQ(Heap::Frees, 11);
        EXPECT_EQ(Heap::Starts, 1);
    }).join();
    // Both sides reach capacity + 11: the frees are the 10 refused blocks, the large one and the
    // `capacity` blocks flushed at exit.
    EXPECT_EQ(Heap::Frees, Heap::Allocations) << "the thread's exit hands every kept block back";
}

TEST(ThreadBlockCacheTest, ABlockFreedOnAnotherThreadJoinsThatThreadsCache)
{
    using Heap = CountingHeap<2>;
    using Front = ThreadBlockCache<Heap>;
    void* block = Front::Allocate(100);
    std::thread([&] {
        Front::Free(block, 100);
        EXPECT_EQ(Heap::Frees, 0);
        // Requests of 100 and 90 bytes both map to class 5, whose blocks have 104 bytes, so the
        // smaller one can reuse the block.
        EXPECT_EQ(Front::Allocate(90), block);
        Front::Free(block);
        EXPECT_EQ(Front::CountOnThisThread(Cache::ClassOfRequest(100)), 1u);
    }).join();
    EXPECT_EQ(Heap::Frees, 1);
    EXPECT_EQ(Front::CountOnThisThread(Cache::ClassOfRequest(100)), 0u) << "the allocating thread kept nothing";
    Front::FlushThisThread();
    EXPECT_EQ(Heap::Frees, Heap::Allocations);
}

} // namespace
} // namespace ruvo::memory

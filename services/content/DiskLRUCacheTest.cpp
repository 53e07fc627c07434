#include "services/content/DiskLRUCache.h"

#include "services/core/StorageTestFixture.h"
#include "testing/WireBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ruvo {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

TEST(DiskLRUCacheRecords, EntryBytesWriteTheTimeAndSizeAlways)
{
    DiskLRUCacheEntry entry;
    EXPECT_EQ(testing::BytesOf(entry), testing::Hex("12 04 08 01 10 0F 18 00"));
    entry.Filename = "a";
    entry.Size = 300;
    EXPECT_EQ(testing::BytesOf(entry), testing::Hex("0A 01 61 12 04 08 01 10 0F 18 AC 02"));

    DiskLRUCacheCollection collection;
    collection.Entries.emplace();
    (*collection.Entries)["a"] = std::make_shared<DiskLRUCacheEntry>(entry);
    EXPECT_EQ(testing::BytesOf(collection), testing::Hex("0A 11 0A 01 61 12 0C 0A 01 61 12 04 08 01 10 0F 18 AC 02"));
    const auto back = testing::ValueOf<DiskLRUCacheCollection>(testing::BytesOf(collection));
    ASSERT_TRUE(back.Entries);
    EXPECT_EQ(back.Entries->at("a")->Size, 300U);
}

class DiskLRUCacheTest : public testing::StorageFixture {
protected:
    static DateTime At(int seconds) { return DateTime(DateTime::UnixEpochTicks + seconds * 10'000'000LL); }

    // Writes an index of the named files (size, last use) and the files themselves, as an earlier run left them.
    void Leave(DiskLRUCache& cache, const std::vector<std::tuple<std::string, std::uint64_t, int>>& files)
    {
        fs::create_directories(cache.CacheDirectory());
        auto collection = std::make_shared<DiskLRUCacheCollection>();
        collection->Entries.emplace();
        for (const auto& [url, size, seconds] : files) {
            auto entry = std::make_shared<DiskLRUCacheEntry>();
            entry->Filename = cache.UrlToFilename(url);
            entry->Size = size;
            entry->LastAccessed = At(seconds);
            (*collection->Entries)[*entry->Filename] = entry;
            WriteRaw(*entry->Filename, std::vector<std::uint8_t>(size, 1));
        }
        LocalStorage::SaveObjectAsync(cache.ManifestPath(), collection, {}, true);
        FinishWork();
    }

    static std::vector<std::string> Kept(DiskLRUCache& cache, const std::vector<std::string>& urls)
    {
        std::vector<std::string> kept;
        const auto entries = cache.Entries();
        for (const auto& url : urls)
            if (entries.contains(cache.UrlToFilename(url)) && fs::exists(cache.UrlToFilename(url)))
                kept.push_back(url);
        return kept;
    }
};

TEST_F(DiskLRUCacheTest, StartUpDeletesTheLeastRecentlyUsedFilesUntilHalfTheLimitIsLeft)
{
    const std::vector<std::string> urls = {"https://c/a", "https://c/b", "https://c/c", "https://c/d", "https://c/e"};
    {
        DiskLRUCache cache("v6");
        cache.MaxSize = 100;
        // 120 bytes: b (oldest), d, a go; 40 bytes are left, at most half the limit.
        Leave(cache, {{urls[0], 30, 3}, {urls[1], 40, 1}, {urls[2], 20, 5}, {urls[3], 10, 2}, {urls[4], 20, 4}});
        cache.Start();
        FinishWork();
        EXPECT_TRUE(cache.IsReady());
        EXPECT_THAT(Kept(cache, urls), ElementsAre("https://c/c", "https://c/e"));
        EXPECT_EQ(Entries(cache.CacheDirectory()).size(), 2U);
    }
    {
        DiskLRUCache cache("v6");
        cache.MaxSize = 100;
        Leave(cache, {{urls[0], 50, 1}, {urls[1], 50, 2}}); // at the limit: nothing goes
        cache.Start();
        FinishWork();
        EXPECT_THAT(Kept(cache, urls), ElementsAre("https://c/a", "https://c/b"));
    }
}

TEST_F(DiskLRUCacheTest, PutsKeyOnTheWholeAddressAndTrimTheOldestOncePastTheLimit)
{
    DiskLRUCache cache("v6");
    cache.MaxSize = 100;
    cache.Start();
    FinishWork();
    EXPECT_EQ(cache.CacheDirectory(), (DataFolder() / "RemoteContentCachev6").string());
    EXPECT_EQ(cache.ManifestPath(), (DataFolder() / "CacheManifest-v3.datv6").string());

    const std::vector<std::uint8_t> forty(40, 7);
    const auto https = cache.Put("https://cdn/x.png", forty);
    const auto http = cache.Put("http://cdn/x.png", std::vector<std::uint8_t>(10, 8));
    FinishWork();
    ASSERT_TRUE(https && http);
    EXPECT_NE(*https, *http) << "an http reply never answers an https request";
    EXPECT_EQ(*https, (fs::path(cache.CacheDirectory()) / DiskLRUCache::UrlToHash("https://cdn/x.png")).string());
    EXPECT_EQ(DiskLRUCache::UrlToHash("https://cdn/x.png").size(), 64U);
    EXPECT_EQ(ReadRaw(*https), forty) << "files hold the bytes as put";

    // A second put keeps the first size; the entry only counts as used again.
    Clock().AdvanceSeconds(5);
    StepFrames(1);
    cache.Put("https://cdn/x.png", std::vector<std::uint8_t>(5, 1));
    EXPECT_EQ(cache.Entries().at(*https).Size, 40U);

    // a, b, c in that order, then a is read again: the put of d passes the limit and b, then c, go until at most
    // half of it is left.
    DiskLRUCache lru("lru");
    lru.MaxSize = 100;
    lru.Start();
    FinishWork();
    for (const char* url : {"https://cdn/a", "https://cdn/b", "https://cdn/c"}) {
        Clock().AdvanceSeconds(5);
        StepFrames(1);
        lru.Put(url, std::vector<std::uint8_t>(30, 1));
    }
    Clock().AdvanceSeconds(5);
    StepFrames(1);
    EXPECT_TRUE(lru.Get("https://cdn/a"));
    Clock().AdvanceSeconds(5);
    StepFrames(1);
    lru.Put("https://cdn/d", std::vector<std::uint8_t>(15, 1));
    FinishWork();
    EXPECT_THAT(Kept(lru, {"https://cdn/a", "https://cdn/b", "https://cdn/c", "https://cdn/d"}),
        ElementsAre("https://cdn/a", "https://cdn/d"));
    EXPECT_FALSE(fs::exists(lru.UrlToFilename("https://cdn/b")));

    testing::ConsoleCapture console;
    EXPECT_EQ(cache.Put("https://cdn/huge.png", std::vector<std::uint8_t>(101, 2)), std::nullopt);
    EXPECT_EQ(cache.Put("https://cdn/empty.png", {}), std::nullopt);
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Warning, "Ignoring attempt to put empty cache entry"), 1U);
}

TEST_F(DiskLRUCacheTest, GetAnswersOnlyForFilesThatExistAndTheIndexSurvivesARestart)
{
    std::string path;
    {
        DiskLRUCache cache("v6");
        cache.Start();
        FinishWork();
        cache.SaveChanges();
        EXPECT_EQ(cache.Get("https://cdn/unknown"), std::nullopt);
        EXPECT_FALSE(cache.IsManifestDirty()) << "a miss changes nothing";

        path = *cache.Put("https://cdn/a.png", std::vector<std::uint8_t>(3, 1));
        cache.Put("https://cdn/b.png", std::vector<std::uint8_t>(3, 1));
        FinishWork();
        fs::remove(cache.UrlToFilename("https://cdn/b.png"));
        EXPECT_EQ(cache.Get("https://cdn/b.png"), std::nullopt) << "its file is gone";
        EXPECT_EQ(cache.Entries().size(), 1U);
        cache.SaveChanges();
        FinishWork();
    }
    DiskLRUCache again("v6");
    again.Start();
    FinishWork();
    EXPECT_EQ(again.Get("https://cdn/a.png"), path);

    // An unreadable index starts empty, with the error, and the cache still becomes ready.
    WriteRaw(again.ManifestPath(), {1, 2, 3});
    testing::ConsoleCapture console;
    DiskLRUCache damaged("v6");
    damaged.Start();
    FinishWork();
    EXPECT_TRUE(damaged.IsReady());
    EXPECT_TRUE(damaged.Entries().empty());
    EXPECT_EQ(
        console.Count(engine::ConsoleSeverity::Error, "Failed to read cache manifest, will continue without it"), 1U);

    damaged.DeleteAll();
    EXPECT_FALSE(fs::exists(damaged.ManifestPath()));
    EXPECT_TRUE(Entries(damaged.CacheDirectory()).empty());
}

// A forged index names files outside the cache folder, or a cached file's key with another file to delete: those
// entries are dropped when the index is read, so the purge deletes only the cache's own files.
TEST_F(DiskLRUCacheTest, AForgedIndexNeverHasAFileOutsideTheCacheDeleted)
{
    DiskLRUCache cache("v6");
    cache.MaxSize = 100;
    fs::create_directories(cache.CacheDirectory());
    const fs::path victim = DataFolder() / "Session";
    const fs::path nested = fs::path(cache.CacheDirectory()) / "sub";
    const std::string own = cache.UrlToFilename("https://cdn/a.png");
    WriteRaw(victim.string(), {1, 2, 3});
    fs::create_directories(nested);
    WriteRaw((nested / DiskLRUCache::UrlToHash("x")).string(), {1});
    WriteRaw(own, std::vector<std::uint8_t>(10, 1));
    const std::string escaping = cache.CacheDirectory() + "/../Session";
    auto collection = std::make_shared<DiskLRUCacheCollection>();
    collection->Entries.emplace();
    const auto add = [&](const std::string& key, const std::string& filename, std::uint64_t size, int seconds) {
        auto entry = std::make_shared<DiskLRUCacheEntry>();
        entry->Filename = filename;
        entry->Size = size;
        entry->LastAccessed = At(seconds);
        (*collection->Entries)[key] = entry;
    };
    add(victim.string(), victim.string(), 500, 1);
    add(escaping, escaping, 500, 1);
    add((nested / DiskLRUCache::UrlToHash("x")).string(), (nested / DiskLRUCache::UrlToHash("x")).string(), 500, 1);
    add(cache.UrlToFilename("https://cdn/b.png"), victim.string(), 500, 1);
    add(cache.CacheDirectory() + "/" + std::string(64, 'A'), cache.CacheDirectory() + "/" + std::string(64, 'A'), 500,
        1);
    add(own, own, 10, 2);
    LocalStorage::SaveObjectAsync(cache.ManifestPath(), collection, {}, true);
    FinishWork();

    testing::ConsoleCapture console;
    cache.Start();
    FinishWork();
    EXPECT_TRUE(cache.IsReady());
    EXPECT_TRUE(fs::exists(victim)) << "a file outside the cache is never purged";
    EXPECT_TRUE(fs::exists(nested / DiskLRUCache::UrlToHash("x")));
    EXPECT_THAT(Kept(cache, {"https://cdn/a.png"}), ElementsAre("https://cdn/a.png"));
    EXPECT_EQ(cache.Entries().size(), 1U);
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Warning, "Dropped 5 cache manifest entries"), 1U);
}

} // namespace
} // namespace ruvo

#include "services/core/DiskBasedCache.h"

#include "core/common/messages/ResponseVersion.h"
#include "core/common/messages/local/DiskLRUCacheCollection.h"
#include "services/core/StorageTestFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>

namespace ruvo {
namespace {

namespace fs = std::filesystem;
using engine::ConsoleSeverity;
using DiskBasedCacheTest = testing::StorageFixture;

std::shared_ptr<ResponseVersion> Version(std::string value)
{
    auto version = std::make_shared<ResponseVersion>();
    version->Value = std::move(value);
    return version;
}

std::optional<std::string> Cached(const CacheKey& key)
{
    auto read = DiskBasedCache::Get<std::shared_ptr<ResponseVersion>>(key);
    return read ? read->Value : std::nullopt;
}

TEST_F(DiskBasedCacheTest, FilesAreNamedByKeyTextAndVersionSuffixInTheCacheFolder)
{
    const auto folder = DataFolder() / "DiskBasedCacheDirectory";
    EXPECT_EQ(DiskBasedCache::FilePath(CacheKey::UserKey), (folder / "Orvanta.Services.User.0v4.dat").string());
    EXPECT_EQ(
        DiskBasedCache::FilePath(CacheKeys::CommodityManifestKey), (folder / "CommodityManifest.2v4.dat").string());
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

    // A remembered path keeps its suffix until the cache is shut down.
    DiskBasedCache::SetCacheVersionSuffix("v5");
    EXPECT_EQ(DiskBasedCache::FilePath(CacheKey::UserKey), (folder / "Orvanta.Services.User.0v4.dat").string());
    DiskBasedCache::ShutDown();
    EXPECT_EQ(DiskBasedCache::FilePath(CacheKey::UserKey), (folder / "Orvanta.Services.User.0v5.dat").string());

    OrvantaServices::IsFilePersistenceEnabled = false;
    EXPECT_EQ(DiskBasedCache::FilePath(CacheKey::UserKey), "");
}

TEST_F(DiskBasedCacheTest, KeysThatTryToLeaveTheFolderStayInsideAndApart)
{
    const auto folder = fs::path(DataFolder() / "DiskBasedCacheDirectory");
    const std::vector<std::string> names = {
        "../../escape",
        "..",
        "/etc/passwd",
        "a/b",
        "a%2Fb",
        "a\\b",
        "line\nbreak",
        "caf\xC3\xA9",
        "a:b*c?",
        std::string(300, 'x'),
        std::string(300, 'x') + "y",
        std::string(120, '/'),
    };
    std::set<std::string> paths;
    for (const auto& name : names) {
        const CacheKey key(name, 1);
        const fs::path path = DiskBasedCache::FilePath(key);
        EXPECT_EQ(path.parent_path(), folder) << name;
        EXPECT_LE(path.filename().string().size(), 200U) << name;
        paths.insert(path.string());
        DiskBasedCache::Set(key, Version(name), false);
    }
    EXPECT_EQ(paths.size(), names.size()); // no two keys share a file
    EXPECT_EQ(fs::path(DiskBasedCache::FilePath(CacheKey("../../escape", 1))).filename(), "..%2F..%2Fescape.1v4.dat");

    // Everything went into the cache folder, and each entry reads back from its own file.
    EXPECT_EQ(Entries(DataFolder()), (std::vector<std::string> {"DiskBasedCacheDirectory"}));
    EXPECT_EQ(Entries(folder).size(), 2 * names.size()); // each file and its digest file
    DiskBasedCache::OnDidReceiveMemoryWarning();
    for (const auto& name : names) {
        EXPECT_EQ(Cached(CacheKey(name, 1)), name);
    }
}

TEST_F(DiskBasedCacheTest, ReadsTheFileOnceAfterARestartAndThenServesMemory)
{
    const CacheKey key("Catalogue", 3);
    DiskBasedCache::Set(key, Version("one"), true);
    EXPECT_EQ(Cached(key), "one");

    DiskBasedCache::ShutDown(); // as after a restart: memory empty, the file stays
    EXPECT_FALSE(LocalCache::Exists(key));
    EXPECT_TRUE(DiskBasedCache::Exists(key));
    EXPECT_EQ(Cached(key), "one");
    fs::remove(DiskBasedCache::FilePath(key));
    EXPECT_EQ(Cached(key), "one"); // from memory now

    DiskBasedCache::Set(key, std::shared_ptr<ResponseVersion>(), false); // none removes
    EXPECT_FALSE(DiskBasedCache::Exists(key));
    EXPECT_EQ(Cached(key), std::nullopt);

    int created = 0;
    auto make = [&] {
        ++created;
        return Version("made");
    };
    DiskBasedCache::GetOrCreate<std::shared_ptr<ResponseVersion>>(key, make, true);
    DiskBasedCache::OnDidReceiveMemoryWarning();
    EXPECT_EQ(DiskBasedCache::GetOrCreate<std::shared_ptr<ResponseVersion>>(key, make, true)->Value, "made");
    EXPECT_EQ(created, 1);
}

TEST_F(DiskBasedCacheTest, ACorruptFileIsAMissingEntryUntilAGoodWriteReplacesIt)
{
    const CacheKey key("Damaged", 1);
    const auto path = DiskBasedCache::FilePath(key);
    WriteRaw(path, Scrambled({0x0A, 0x50, 0x41}));
    EXPECT_EQ(Cached(key), std::nullopt);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "Failed to get object for filePath " + path), 1U);
    EXPECT_TRUE(fs::exists(path));

    DiskBasedCache::Set(key, Version("good"), false);
    DiskBasedCache::OnDidReceiveMemoryWarning();
    EXPECT_EQ(Cached(key), "good");
}

// A manifest cut right after its second entry is still a well-formed message of two entries: only the
// digest file tells that the third is missing.
TEST_F(DiskBasedCacheTest, AManifestCutAtAnEntryBoundaryIsAMissingEntry)
{
    auto manifest = [](int entries) {
        auto collection = std::make_shared<DiskLRUCacheCollection>();
        collection->Entries.emplace();
        for (int i = 0; i < entries; ++i) {
            auto entry = std::make_shared<DiskLRUCacheEntry>();
            entry->Filename = "file-" + std::to_string(i);
            entry->Size = 100U + static_cast<std::uint64_t>(i);
            (*collection->Entries)[entry->Filename.value()] = entry;
        }
        return collection;
    };
    const auto twoEntries = LocalStorage::Serializer().SerializeObject(std::any(manifest(2))).Value().size();
    const CacheKey key("ContentManifest", 1);
    const auto path = DiskBasedCache::FilePath(key);
    DiskBasedCache::Set(key, manifest(3), true);
    auto cut = ReadRaw(path);
    ASSERT_GT(cut.size(), twoEntries);
    cut.resize(twoEntries);
    WriteRaw(path, cut);

    DiskBasedCache::OnDidReceiveMemoryWarning();
    EXPECT_EQ(DiskBasedCache::Get<std::shared_ptr<DiskLRUCacheCollection>>(key), nullptr);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "Failed to get object for filePath " + path), 1U);
    EXPECT_EQ(ReadRaw(path), cut);
}

TEST_F(DiskBasedCacheTest, FlushEmptiesMemoryAndTheFolderWithoutFollowingLinks)
{
    const auto outside = DataFolder() / "Outside";
    fs::create_directories(outside);
    WriteRaw(outside / "keep.dat", {1});
    DiskBasedCache::Set(CacheKey("A", 1), Version("a"), false);
    const fs::path folder = fs::path(DiskBasedCache::FilePath(CacheKey("A", 1))).parent_path();
    fs::create_directory_symlink(outside, folder / "link");
    fs::create_directories(folder / "sub" / "deeper");
    WriteRaw(folder / "sub" / "deeper" / "x.dat", {2});

    DiskBasedCache::Flush();
    EXPECT_EQ(Cached(CacheKey("A", 1)), std::nullopt);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(Entries(folder).empty());
    EXPECT_EQ(ReadRaw(outside / "keep.dat"), (std::vector<std::uint8_t> {1}));
}

TEST_F(DiskBasedCacheTest, WithPersistenceOffItIsAMemoryCache)
{
    fs::remove_all(DataFolder() / "DiskBasedCacheDirectory");
    OrvantaServices::IsFilePersistenceEnabled = false;
    const CacheKey key("Memory", 1);
    DiskBasedCache::Set(key, Version("m"), false);
    EXPECT_EQ(Cached(key), "m");
    EXPECT_TRUE(DiskBasedCache::Exists(key));
    DiskBasedCache::Flush();
    EXPECT_FALSE(DiskBasedCache::Exists(key));
    EXPECT_TRUE(Entries(DataFolder()).empty());
}

class DiskBasedCacheWorkerTest : public testing::StorageFixture {
protected:
    DiskBasedCacheWorkerTest() { WorkerThread = true; }
};

TEST_F(DiskBasedCacheWorkerTest, RemoveAndFlushWinOverSavesStillQueued)
{
    const CacheKey removed("Removed", 1);
    const CacheKey flushed("Flushed", 1);
    const CacheKey resaved("Resaved", 1);
    auto release = HoldWorker();
    DiskBasedCache::Set(removed, Version("r"), false);
    DiskBasedCache::Remove(removed);
    DiskBasedCache::Set(resaved, Version("old"), true);
    DiskBasedCache::Remove(resaved);
    DiskBasedCache::Set(resaved, Version("new"), true);
    DiskBasedCache::Set(flushed, Version("f"), true);
    DiskBasedCache::Flush();
    DiskBasedCache::Set(resaved, Version("after flush"), true);
    release.set_value();
    FinishWork();

    EXPECT_FALSE(fs::exists(DiskBasedCache::FilePath(removed)));
    EXPECT_FALSE(fs::exists(DiskBasedCache::FilePath(flushed)));
    DiskBasedCache::OnDidReceiveMemoryWarning();
    EXPECT_EQ(Cached(resaved), "after flush");
    EXPECT_EQ(Entries(fs::path(DiskBasedCache::FilePath(resaved)).parent_path()),
        (std::vector<std::string> {"Resaved.1v4.dat", "Resaved.1v4.dat.sha256"}));
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error), 0U);
}

TEST_F(DiskBasedCacheWorkerTest, GetAsyncCallsBackAtOnceFromMemoryAndLaterFromTheFile)
{
    const CacheKey key("Async", 1);
    DiskBasedCache::Set(key, Version("stored"), true);
    FinishWork();

    std::vector<std::string> got;
    auto record = [&](std::shared_ptr<ResponseVersion> v) { got.push_back(v ? *v->Value : "none"); };
    DiskBasedCache::GetAsync<std::shared_ptr<ResponseVersion>>(key, record);
    EXPECT_EQ(got, (std::vector<std::string> {"stored"})); // before returning

    DiskBasedCache::OnDidReceiveMemoryWarning();
    DiskBasedCache::GetAsync<std::shared_ptr<ResponseVersion>>(key, record);
    EXPECT_EQ(got.size(), 1U);
    FinishWork();
    EXPECT_EQ(got.back(), "stored");
    EXPECT_TRUE(LocalCache::Exists(key));

    // A removal made after the file was read, before the result reached the main thread, is not undone by
    // that older result.
    DiskBasedCache::OnDidReceiveMemoryWarning();
    DiskBasedCache::GetAsync<std::shared_ptr<ResponseVersion>>(key, record);
    while (Worker().HasWorkRemaining()) {
        std::this_thread::yield();
    }
    DiskBasedCache::Remove(key);
    FinishWork();
    EXPECT_EQ(got.back(), "none");
    EXPECT_FALSE(DiskBasedCache::Exists(key));
}

} // namespace
} // namespace ruvo

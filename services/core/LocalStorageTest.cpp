#include "services/core/LocalStorage.h"

#include "core/common/messages/ResponseVersion.h"
#include "core/wire/DateTime.h"
#include "services/core/StorageTestFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo {
namespace {

using engine::ConsoleSeverity;
using LocalStorageTest = testing::StorageFixture;

std::shared_ptr<ResponseVersion> Version(std::string value)
{
    auto version = std::make_shared<ResponseVersion>();
    version->Value = std::move(value);
    return version;
}

std::optional<std::string> ReadVersion(const std::string& path)
{
    auto read = LocalStorage::GetObject<std::shared_ptr<ResponseVersion>>(path);
    return read ? read->Value : std::nullopt;
}

TEST_F(LocalStorageTest, SavedObjectsReadBackAndTheFileIsTheScrambledSerialization)
{
    const auto expectedBytes = LocalStorage::Serializer().SerializeObject(std::any(Version("v-17"))).Value();
    for (bool serializeInMainThread : {true, false}) {
        const auto path = PathOf(serializeInMainThread ? "Main-v1.dat" : "Worker-v1.dat");
        int callbacks = 0;
        LocalStorage::SaveObjectAsync(
            path, Version("v-17"), [&] { ++callbacks; }, serializeInMainThread);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(ReadRaw(path), Scrambled(expectedBytes));
        EXPECT_EQ(ReadVersion(path), "v-17");

        std::optional<std::string> asyncRead;
        LocalStorage::GetObjectAsync<std::shared_ptr<ResponseVersion>>(
            path, [&](std::shared_ptr<ResponseVersion> read) { asyncRead = read->Value; });
        EXPECT_EQ(asyncRead, "v-17");
    }

    // Date-times are stored as field 1 of a message.
    const auto when = DateTime(2024, 5, 6, 7, 8, 9, 0, DateTimeKind::Utc);
    LocalStorage::SaveObjectAsync(PathOf("When.dat"), when, {}, true);
    EXPECT_EQ(LocalStorage::GetObject<DateTime>(PathOf("When.dat")), when);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error), 0U);
}

TEST_F(LocalStorageTest, ByteFilesKeepTheCallersBytesAndNoBytesDeletesTheFile)
{
    const auto path = PathOf("Blob.dat");
    const std::vector<std::uint8_t> plain = {0, 1, 2, 0xA7, 0xFF};
    auto mine = plain;
    LocalStorage::SaveDataAsync(path, mine, {});
    EXPECT_EQ(mine, plain);
    EXPECT_EQ(ReadRaw(path), Scrambled(plain));

    std::optional<Bytes> read;
    LocalStorage::GetData(path, [&](std::optional<Bytes> data) { read = std::move(data); });
    EXPECT_EQ(read, plain);
    LocalStorage::GetUnobfuscatedData(path, [&](std::optional<Bytes> data) { read = std::move(data); });
    EXPECT_EQ(read, Scrambled(plain));

    bool done = false;
    LocalStorage::SaveDataAsync(path, std::nullopt, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(std::filesystem::exists(path));
    LocalStorage::GetDataAsync(path, [&](std::optional<Bytes> data) { read = std::move(data); });
    EXPECT_EQ(read, std::nullopt);
    EXPECT_THROW(LocalStorage::SaveDataAsync("", plain, {}), std::invalid_argument);
    EXPECT_THROW(LocalStorage::GetObject<std::shared_ptr<ResponseVersion>>(""), std::invalid_argument);
}

// A bad file is a missing entry: logged, never thrown, and left on the disk for a good write to replace.
TEST_F(LocalStorageTest, TruncatedOrCorruptFilesReadAsNoneAndStayUntilReplaced)
{
    const auto good = LocalStorage::Serializer().SerializeObject(std::any(Version("a long version text"))).Value();
    const std::vector<std::vector<std::uint8_t>> contents = {
        {good.begin(), good.end() - 3}, // cut short
        {0x0A, 0x64, 0x41}, // a string field claiming 100 bytes
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // an endless varint
    };
    const auto path = PathOf("Bad-v1.dat");
    for (const auto& content : contents) {
        Console().Clear();
        WriteRaw(path, Scrambled(content));
        EXPECT_EQ(LocalStorage::GetObject<std::shared_ptr<ResponseVersion>>(path), nullptr);
        EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "Failed to get object for filePath " + path), 1U);
        EXPECT_EQ(ReadRaw(path), Scrambled(content));
    }

    Console().Clear();
    EXPECT_EQ(LocalStorage::GetObject<std::shared_ptr<ResponseVersion>>(PathOf("Missing.dat")), nullptr);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error), 0U);

    LocalStorage::SaveObjectAsync(path, Version("fixed"), {}, false);
    EXPECT_EQ(ReadVersion(path), "fixed");
}

TEST_F(LocalStorageTest, AFailedSaveKeepsThePreviousFileAndStillCallsBack)
{
    const auto path = PathOf("Kept-v1.dat");
    LocalStorage::SaveObjectAsync(path, Version("first"), {}, true);
    const auto before = ReadRaw(path);

    // A type the serializer has no contract for fails on the worker.
    bool called = false;
    LocalStorage::SaveObjectAsync(
        path, std::string("not a message"), [&] { called = true; }, false);
    EXPECT_TRUE(called);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "Error writing std::"), 1U);
    EXPECT_EQ(ReadRaw(path), before);
    EXPECT_EQ(Entries(DataFolder()), (std::vector<std::string> {"Kept-v1.dat"}));
}

TEST_F(LocalStorageTest, WithPersistenceOffNothingTouchesTheDisk)
{
    OrvantaServices::IsFilePersistenceEnabled = false;
    const auto path = PathOf("Off.dat");
    int callbacks = 0;
    LocalStorage::SaveObjectAsync(
        path, Version("x"), [&] { ++callbacks; }, false);
    LocalStorage::SaveDataAsync(path, Bytes {1}, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(std::filesystem::exists(path));

    OrvantaServices::IsFilePersistenceEnabled = true;
    LocalStorage::SaveDataAsync(path, Bytes {1}, {});
    OrvantaServices::IsFilePersistenceEnabled = false;
    EXPECT_EQ(LocalStorage::GetObject<std::shared_ptr<ResponseVersion>>(path), nullptr);
    std::optional<Bytes> read = Bytes {9};
    LocalStorage::GetData(path, [&](std::optional<Bytes> data) { read = std::move(data); });
    EXPECT_EQ(read, std::nullopt);
    LocalStorage::DeleteObject(path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

class LocalStorageWorkerTest : public testing::StorageFixture {
protected:
    LocalStorageWorkerTest() { WorkerThread = true; }
};

TEST_F(LocalStorageWorkerTest, ADeleteWinsOverTheSavesQueuedBeforeIt)
{
    const auto path = PathOf("Ordered-v1.dat");
    LocalStorage::SaveObjectAsync(path, Version("old"), {}, true);
    FinishWork();

    auto release = HoldWorker();
    int saved = 0;
    LocalStorage::SaveObjectAsync(
        path, Version("queued"), [&] { ++saved; }, true);
    LocalStorage::SaveObjectAsync(
        path, Version("queued too"), [&] { ++saved; }, false);
    EXPECT_TRUE(LocalStorage::IsWriting());
    LocalStorage::DeleteObject(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    // A save asked after the delete is a new write and lands.
    const auto other = PathOf("Later-v1.dat");
    LocalStorage::SaveObjectAsync(other, Version("before"), {}, true);
    LocalStorage::DeleteObject(other);
    LocalStorage::SaveObjectAsync(other, Version("after"), {}, true);
    release.set_value();
    FinishWork();

    EXPECT_EQ(saved, 2); // dropped saves still complete their callers
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadVersion(other), "after");
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error), 0U);
}

TEST(LocalStorageShutDown, WithoutAWorkerCompletesAtOnce)
{
    bool done = false;
    LocalStorage::ShutDown([&] { done = true; });
    EXPECT_TRUE(done);
}

} // namespace
} // namespace ruvo

/*
 * Drives local storage's saves, reads and deletes against real files and checks three things side
 * by side: the raw bytes on the disk, the console's messages and what the callbacks receive. In
 * the LocalStorageTest cases a save or asynchronous read has run, callback included, when the call
 * returns, so they assert on the next line. The LocalStorageWorkerTest cases set WorkerThread
 * instead and must call FinishWork before they look at a save's outcome. Damage is made by writing
 * raw bytes to the stored file or its digest file between a save and a read.
 */
#include "services/core/LocalStorage.h"

#include "core/common/messages/ResponseVersion.h"
#include "core/wire/DateTime.h"
#include "platform/engine/SafeFile.h"
#include "services/core/ObfuscatedFileStream.h"
#include "services/core/StorageTestFixture.h"
#include "testing/FileFaults.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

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

// Gives none both when no object was read and when the record has no Value. A result of none
// therefore does not prove that the file was refused; the tests of damage count the logged error
// as well.
std::optional<std::string> ReadVersion(const std::string& path)
{
    auto read = LocalStorage::GetObject<std::shared_ptr<ResponseVersion>>(path);
    return read ? read->Value : std::nullopt;
}

TEST_F(LocalStorageTest, SavedObjectsReadBackAndTheFileIsTheScrambledSerialization)
{
    // The reference bytes come from the serializer itself, so comparing the raw file with them,
    // scrambled, also shows that the file holds nothing else, such as a header.
    const auto expectedBytes = LocalStorage::Serializer().SerializeObject(std::any(Version("v-17"))).Value();
    for (bool serializeInMainThread : {true, false}) {
        const auto path = PathOf(serializeInMainThread ? "Main-v1.dat" : "Worker-v1.dat");
        int callbacks = 0;
        // A lambda without arguments takes SaveCallback's second constructor, which wraps it and
        // discards the SaveResult.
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
    // The empty braces make an empty SaveCallback, and calling that does nothing.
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
    // The save scrambles its own copy of the bytes, so the caller's vector must come back
    // unchanged.
    EXPECT_EQ(mine, plain);
    EXPECT_EQ(ReadRaw(path), Scrambled(plain));

    std::optional<Bytes> read;
    LocalStorage::GetData(path, [&](std::optional<Bytes> data) { read = std::move(data); });
    EXPECT_EQ(read, plain);
    // The plain reader on a scrambled file returns the bytes as they lie on the disk, so the two
    // readers differ in the unscrambling.
    LocalStorage::GetUnobfuscatedData(path, [&](std::optional<Bytes> data) { read = std::move(data); });
    EXPECT_EQ(read, Scrambled(plain));

    bool done = false;
    LocalStorage::SaveDataAsync(path, std::nullopt, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(ObfuscatedFileStream::DigestPathFor(path))) << "its digest file goes too";
    // read still holds the scrambled bytes from the step above, so it can become none only if this
    // callback runs and is handed none.
    LocalStorage::GetDataAsync(path, [&](std::optional<Bytes> data) { read = std::move(data); });
    EXPECT_EQ(read, std::nullopt);
    // An empty path is the caller's mistake and throws on the calling thread, unlike a bad file,
    // which reads as none.
    EXPECT_THROW(LocalStorage::SaveDataAsync("", plain, {}), std::invalid_argument);
    EXPECT_THROW(LocalStorage::GetObject<std::shared_ptr<ResponseVersion>>(""), std::invalid_argument);
}

// A bad file is a missing entry: logged, never thrown, and left on the disk for a good write to replace.
TEST_F(LocalStorageTest, TruncatedOrCorruptFilesReadAsNoneAndStayUntilReplaced)
{
    const auto good = LocalStorage::Serializer().SerializeObject(std::any(Version("a long version text"))).Value();
    // In the second entry 0x0A is the tag of field 1 with a length (1 * 8 + 2), 0x64 is the length
    // 100, and a single byte follows. In the third, eleven bytes all have the continuation bit
    // set, while a varint ends after ten at most.
    const std::vector<std::vector<std::uint8_t>> contents = {
        {good.begin(), good.end() - 3}, // cut short
        {0x0A, 0x64, 0x41}, // a string field claiming 100 bytes
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // an endless varint
    };
    const auto path = PathOf("Bad-v1.dat");
    for (const auto& content : contents) {
        Console().Clear();
        // No save has run on this path yet, so there is no digest file beside it and the refusal
        // has to come from parsing.
        WriteRaw(path, Scrambled(content));
        EXPECT_EQ(LocalStorage::GetObject<std::shared_ptr<ResponseVersion>>(path), nullptr);
        EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "Failed to get object for filePath " + path), 1U);
        EXPECT_EQ(ReadRaw(path), Scrambled(content));
    }

    Console().Clear();
    EXPECT_EQ(LocalStorage::GetObject<std::shared_ptr<ResponseVersion>>(PathOf("Missing.dat")), nullptr);
    // A missing file is an ordinary result, so nothing is logged for it.
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error), 0U);

    LocalStorage::SaveObjectAsync(path, Version("fixed"), {}, false);
    EXPECT_EQ(ReadVersion(path), "fixed");
}

// Damage that still parses (an emptied file, a flipped bit) is caught by the digest file each save writes,
// and handled as any failed read: logged, read as missing, the file kept until a good write replaces it.
TEST_F(LocalStorageTest, DamagedFilesAreFoundByTheirDigestAndReadAsMissing)
{
    const auto path = PathOf("Damaged-v1.dat");
    const auto digestFile = ObfuscatedFileStream::DigestPathFor(path);
    // Each case alters copies of the stored bytes and of the digest file's bytes; the loop writes
    // both back. An emptied digest vector stands for a digest file that is gone.
    const struct {
        const char* Name;
        std::function<void(std::vector<std::uint8_t>& stored, std::vector<std::uint8_t>& digest)> Damage;
    } cases[] = {
        {"emptied", [](auto& stored, auto&) { stored.clear(); }},
        {"one bit flipped in the text", [](auto& stored, auto&) { stored.back() ^= 0x01; }},
        {"cut short", [](auto& stored, auto&) { stored.pop_back(); }},
        {"digest file garbled",
            [](auto&, auto& digest) {
                // The content is intact in this case: a digest file that cannot be understood is
                // enough to have the file refused.
                digest = {'x', '\n'};
            }},
        {"emptied, digest file lost", [](auto& stored, auto& digest) { stored.clear(), digest.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        LocalStorage::SaveObjectAsync(path, Version("a long version text"), {}, true);
        // Proves that the file was good before the damage, so the none expected below can come
        // from the damage alone.
        ASSERT_EQ(ReadVersion(path), "a long version text");
        auto stored = ReadRaw(path);
        auto digest = ReadRaw(digestFile);
        c.Damage(stored, digest);
        WriteRaw(path, stored);
        if (digest.empty())
            std::filesystem::remove(digestFile);
        else
            WriteRaw(digestFile, digest);

        Console().Clear();
        EXPECT_EQ(ReadVersion(path), std::nullopt);
        // An emptied file would parse as a record without a Value, which ReadVersion also gives as
        // none. This count is what shows that the damage was noticed.
        EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "Failed to get object for filePath " + path), 1U);
        EXPECT_EQ(ReadRaw(path), stored);
    }

    // Byte files are checked the same way.
    LocalStorage::SaveDataAsync(path, Bytes {1, 2, 3}, {});
    // The digest file still belongs to 1, 2, 3. A byte block has no structure that could fail to
    // parse, so the digest is the one thing that can reveal the changed last byte.
    WriteRaw(path, Scrambled({1, 2, 4}));
    // Starts with a value, so that none afterwards shows that the callback ran.
    std::optional<Bytes> read = Bytes {};
    LocalStorage::GetData(path, [&](std::optional<Bytes> data) { read = std::move(data); });
    EXPECT_EQ(read, std::nullopt);

    // A file written before digest files existed still reads; saving it again gives it one.
    std::filesystem::remove(digestFile);
    // The digest file has to be gone first, since the one left by the last save does not list this
    // content. Without a digest file, content that is not empty is accepted if it parses.
    WriteRaw(path, Scrambled(LocalStorage::Serializer().SerializeObject(std::any(Version("older"))).Value()));
    EXPECT_EQ(ReadVersion(path), "older");
    LocalStorage::SaveObjectAsync(path, Version("newer"), {}, true);
    EXPECT_TRUE(std::filesystem::exists(digestFile));
    EXPECT_EQ(ReadVersion(path), "newer");
}

// What a read found damaged is not lost to the next save: that save first moves it aside with its digest file, one
// copy per file, and logs it. A file that read well is written over as before.
TEST_F(LocalStorageTest, TheSaveAfterADamagedReadKeepsTheDamagedFileAside)
{
    const auto path = PathOf("Kept-v1.dat");
    const auto kept = path + LocalStorage::DamagedFileSuffix;
    // The copy's digest file is named after the copy: Kept-v1.dat.damaged has
    // Kept-v1.dat.damaged.sha256.
    const auto digestOf = [](const std::string& file) { return ObfuscatedFileStream::DigestPathFor(file); };
    const struct {
        const char* Name;
        std::function<void(std::vector<std::uint8_t>& stored, std::vector<std::uint8_t>& digest)> Damage;
    } cases[] = {
        {"one byte flipped", [](auto& stored, auto&) { stored[stored.size() / 2] ^= 0x5A; }},
        {"digest file garbled",
            [](auto&, auto& digest) {
                digest = {'x', '\n'};
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The case's name is the saved text, so the two passes store different bytes and the copy
        // kept in the second pass can be told from the first.
        LocalStorage::SaveObjectAsync(path, Version(c.Name), {}, true);
        auto stored = ReadRaw(path);
        auto digest = ReadRaw(digestOf(path));
        c.Damage(stored, digest);
        WriteRaw(path, stored);
        WriteRaw(digestOf(path), digest);
        // This read is part of the sequence and not just a check: it is what finds the file
        // damaged, and the next save moves it aside for that reason.
        ASSERT_EQ(ReadVersion(path), std::nullopt);

        Console().Clear();
        LocalStorage::SaveObjectAsync(path, Version("new"), {}, true);
        EXPECT_EQ(ReadVersion(path), "new");
        EXPECT_EQ(ReadRaw(kept), stored);
        EXPECT_EQ(ReadRaw(digestOf(kept)), digest);
        EXPECT_EQ(Console().Count(ConsoleSeverity::Warning, "Kept the damaged file " + path + " as " + kept), 1U);
    }
    // The second damaged file replaced the first one's copy; the next save, after a good read, keeps nothing.
    auto names = Entries(DataFolder());
    // With the exact list below, this also shows that no temporary file and no second damaged copy
    // stays behind under this name.
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("Kept-v1"); });
    EXPECT_EQ(names,
        (std::vector<std::string> {
            "Kept-v1.dat", "Kept-v1.dat.damaged", "Kept-v1.dat.damaged.sha256", "Kept-v1.dat.sha256"}));
    // Taken before the next save, to show that a save after a good read leaves the earlier copy
    // alone.
    const auto keptBytes = ReadRaw(kept);
    Console().Clear();
    LocalStorage::SaveObjectAsync(path, Version("newer"), {}, true);
    EXPECT_EQ(ReadVersion(path), "newer");
    EXPECT_EQ(ReadRaw(kept), keptBytes);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Warning), 0U);
}

// A crash between the two renames of a save leaves the old content with the new digest file, which still
// lists the digest of the content it replaced.
TEST_F(LocalStorageTest, TheDigestFileStillVouchesForTheContentItReplaces)
{
    const auto path = PathOf("Crashed-v1.dat");
    LocalStorage::SaveObjectAsync(path, Version("old"), {}, true);
    const auto old = ReadRaw(path);
    LocalStorage::SaveObjectAsync(path, Version("new"), {}, true);
    // Puts back the content and not the digest file, which is still the one written with "new".
    // The old bytes can pass only because that file lists their digest too.
    WriteRaw(path, old); // as if the content's rename had not happened
    EXPECT_EQ(ReadVersion(path), "old");
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error), 0U);
}

TEST_F(LocalStorageTest, ReadsRefuseSpecialAndOversizedFilesWithoutWaitingOrAllocating)
{
    // Opening a FIFO for reading normally blocks until someone opens it for writing, so a careless
    // read would hang here.
    const auto fifo = PathOf("Fifo-v1.dat");
    ASSERT_TRUE(testing::MakeFifo(fifo));
    const std::function<void()> reads[] = {
        [&] { EXPECT_EQ(ReadVersion(fifo), std::nullopt); },
        [&] { LocalStorage::GetData(fifo, [](std::optional<Bytes> data) { EXPECT_EQ(data, std::nullopt); }); },
        [&] {
            LocalStorage::GetUnobfuscatedData(fifo, [](std::optional<Bytes> data) { EXPECT_EQ(data, std::nullopt); });
        },
    };
    for (const auto& read : reads)
        EXPECT_TRUE(testing::ReturnsWithoutBlocking(fifo, read));
    // One message for each of the three reads: byte and plain reads log a refusal with the same
    // words as object reads.
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "Failed to get object for filePath " + fifo), 3U);

    // Sparse files one byte over each limit: refused before a buffer of their size is made.
    const auto huge = PathOf("Huge-v1.dat");
    Console().Clear();
    WriteRaw(huge, {});
    // Growing a file this way writes no data. The object limit is the smaller one, so the file is
    // first made 16 MiB + 1 byte (16777217) for the object read, then 64 MiB + 1 byte (67108865)
    // for the plain read.
    std::filesystem::resize_file(huge, LocalStorage::MaxObjectFileBytes + 1);
    EXPECT_EQ(ReadVersion(huge), std::nullopt);
    std::filesystem::resize_file(huge, LocalStorage::MaxPlainFileBytes + 1);
    LocalStorage::GetUnobfuscatedData(huge, [](std::optional<Bytes> data) { EXPECT_EQ(data, std::nullopt); });
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "File too large"), 2U);
}

TEST_F(LocalStorageTest, AFailedSaveReachesItsCaller)
{
    std::vector<SaveResult> results;
    // Takes the SaveResult, so SaveCallback stores it as it is and the reason of a failure arrives
    // here.
    auto record = [&](const SaveResult& result) { results.push_back(result); };
    // A save does not create missing folders, so it already fails at making its temporary file.
    const auto nowhere = PathOf("NoSuchFolder/Lost-v1.dat");
    LocalStorage::SaveObjectAsync(nowhere, Version("x"), record, true);
    LocalStorage::SaveDataAsync(nowhere, Bytes {1}, record);
    LocalStorage::SaveObjectAsync(PathOf("Fine-v1.dat"), Version("x"), record, false);
    LocalStorage::SaveDataAsync(PathOf("Fine.dat"), Bytes {1}, record);
    // Saving none deletes the file, and that outcome is reported through the same callback.
    LocalStorage::SaveDataAsync(PathOf("Fine.dat"), std::nullopt, record);
    ASSERT_EQ(results.size(), 5U);
    EXPECT_FALSE(results[0].Ok());
    EXPECT_FALSE(results[1].Ok());
    EXPECT_NE(results[0].Error->find("Cannot create a temporary file"), std::string::npos) << *results[0].Error;
    EXPECT_TRUE(results[2].Ok());
    EXPECT_TRUE(results[3].Ok());
    EXPECT_TRUE(results[4].Ok());
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error), 2U);
}

TEST_F(LocalStorageTest, ASaveSyncsTheFolderAfterItsRename)
{
    // A rename is sure to survive a power loss only once its folder is synced too. The test
    // compares the counter with its earlier value, because the counter may not start at zero.
    const auto before = engine::SafeFile::FolderSyncCount();
    LocalStorage::SaveObjectAsync(PathOf("Durable-v1.dat"), Version("x"), {}, true);
    EXPECT_GT(engine::SafeFile::FolderSyncCount(), before);
}

TEST_F(LocalStorageTest, InitialisingRemovesTheTemporaryFilesOfKilledSaves)
{
    const auto cacheFolder = DataFolder() / "DiskBasedCacheDirectory";
    std::filesystem::create_directories(cacheFolder);
    // The last argument is the age given to the leftover file. Age decides what is swept: two
    // hours and three minutes are old enough, while the new one below has to stay.
    const auto stale
        = testing::LeaveKilledSave(DataFolder() / "Games-v1.dat", "0011223344556677", std::chrono::hours(2));
    const auto staleInCache
        = testing::LeaveKilledSave(cacheFolder / "User.1v4.dat", "8899aabbccddeeff", std::chrono::minutes(3));
    const auto fresh
        = testing::LeaveKilledSave(DataFolder() / "Games-v1.dat", "0123456789abcdef", std::chrono::seconds(0));

    // Drops the present worker and initialises again on a new host, as a restart would, because
    // the sweep is part of Initialize.
    LocalStorage::ShutDown({});
    auto& host = World().CreateGameObject("RestartedHost");
    LocalStorage::Initialize(host.AddComponent<ServicesHost>());
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(staleInCache));
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "may belong to a save of another process under way";
}

TEST_F(LocalStorageTest, AFailedSaveKeepsThePreviousFileAndStillCallsBack)
{
    const auto path = PathOf("Kept-v1.dat");
    LocalStorage::SaveObjectAsync(path, Version("first"), {}, true);
    const auto before = ReadRaw(path);

    // A type the serializer has no contract for fails on the worker.
    bool called = false;
    // The object is serialized on the worker here, so the failure appears after the call has been
    // accepted. The callback takes no arguments and cannot see it; the log can.
    LocalStorage::SaveObjectAsync(
        path, std::string("not a message"), [&] { called = true; }, false);
    EXPECT_TRUE(called);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "Error writing std::"), 1U);
    EXPECT_EQ(ReadRaw(path), before);
    // The failed save leaves no temporary file behind either.
    EXPECT_EQ(Entries(DataFolder()), (std::vector<std::string> {"Kept-v1.dat", "Kept-v1.dat.sha256"}));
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
    // Persistence is on for this one save so that a real file exists. The reads that follow then
    // give none because of the switch and not because the file is missing.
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
    // Set in the constructor, which gtest runs before SetUp.
    LocalStorageWorkerTest() { WorkerThread = true; }
};

TEST_F(LocalStorageWorkerTest, ADeleteWinsOverTheSavesQueuedBeforeIt)
{
    const auto path = PathOf("Ordered-v1.dat");
    LocalStorage::SaveObjectAsync(path, Version("old"), {}, true);
    // The old file must be on the disk before the worker is held, so that the delete has something
    // to remove.
    FinishWork();

    // Keeps the worker busy until release is set, so the saves below stay queued while the delete
    // runs.
    auto release = HoldWorker();
    int saved = 0;
    // One save is serialized now and the next on the worker, so the delete is shown to drop both
    // kinds.
    LocalStorage::SaveObjectAsync(
        path, Version("queued"), [&] { ++saved; }, true);
    LocalStorage::SaveObjectAsync(
        path, Version("queued too"), [&] { ++saved; }, false);
    EXPECT_TRUE(LocalStorage::IsWriting());
    LocalStorage::DeleteObject(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    // A save asked after the delete is a new write and lands.
    const auto other = PathOf("Later-v1.dat");
    // What is dropped depends on the order of the calls, not on the path alone: "before" precedes
    // the delete and is dropped, "after" follows it and is written.
    LocalStorage::SaveObjectAsync(other, Version("before"), {}, true);
    LocalStorage::DeleteObject(other);
    LocalStorage::SaveObjectAsync(other, Version("after"), {}, true);
    // Has to come before FinishWork, which would otherwise wait for a worker that is still held.
    release.set_value();
    FinishWork();

    EXPECT_EQ(saved, 2); // dropped saves still complete their callers
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadVersion(other), "after");
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error), 0U);
}

// A delete never waits for a save's disk work (three syncs of a commit): it returns while the save is held in its
// commit, and the save, dropped, takes its file away again, so no file is left.
TEST_F(LocalStorageWorkerTest, ADeleteDuringACommitNeitherWaitsForItNorLeavesTheFile)
{
    const auto path = PathOf("Committing-v1.dat");
    LocalStorage::SaveObjectAsync(path, Version("old"), {}, true);
    FinishWork();

    // Two signals order the threads: entered tells the test that the save is inside its commit,
    // deleted tells the worker that DeleteObject has returned.
    std::promise<void> entered;
    std::promise<void> deleted;
    auto deletedGate = deleted.get_future().share();
    std::atomic<bool> deleteReturnedDuringCommit {false};
    // Runs on the worker after the save's check for a delete and before its file is put in place.
    // entered can be set once, which is enough because a single save is queued while the hook is
    // installed.
    LocalStorage::WhileCommittingForTesting = [&entered, deletedGate, &deleteReturnedDuringCommit](const std::string&) {
        entered.set_value();
        // A delete that waited on this commit would never let the gate open: time out instead of hanging.
        deleteReturnedDuringCommit = deletedGate.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    };
    bool completed = false;
    LocalStorage::SaveObjectAsync(
        path, Version("new"), [&] { completed = true; }, true);
    // Without this wait the delete could come before the save's check, and the save would be
    // dropped early instead of in the middle of its commit.
    entered.get_future().wait();
    LocalStorage::DeleteObject(path);
    // Reached after DeleteObject has returned. If the delete waited for the commit, this would
    // come too late, the hook's wait would end after ten seconds and the flag would stay false.
    deleted.set_value();
    FinishWork();
    // The hook is static and its lambda refers to this test's locals, so it is cleared before they
    // go, and after FinishWork, when the worker has finished with it.
    LocalStorage::WhileCommittingForTesting = nullptr;

    EXPECT_TRUE(deleteReturnedDuringCommit);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(ObfuscatedFileStream::DigestPathFor(path)));
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error), 0U);
}

// A plain TEST without the storage fixture, so no worker is set up for it and the completion has
// to run inside the call.
TEST(LocalStorageShutDown, WithoutAWorkerCompletesAtOnce)
{
    bool done = false;
    LocalStorage::ShutDown([&] { done = true; });
    EXPECT_TRUE(done);
}

} // namespace
} // namespace ruvo

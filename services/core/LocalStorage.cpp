/*
 * Saves, reads and deletes the client's local files, with saves and the asynchronous reads run by
 * a background worker and the other reads and deletes run in the calling thread. A save takes a
 * ticket, is queued, writes its stream and commits it unless a delete has marked the ticket
 * meanwhile; its completion then hands the result to the callback. A read that finds damage marks
 * the path, and the next committing save moves that file aside first. Initialize must come before
 * any call that needs the worker, and while persistence is off calls return early without touching
 * files.
 */
#include "services/core/LocalStorage.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SafeFile.h"
#include "services/core/BackgroundWorkComponent.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/IOUtility.h"
#include "services/core/ObfuscatedFileStream.h"
#include "services/core/OrvantaServices.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace ruvo {

namespace fs = std::filesystem;

namespace {

// Null before Initialize and again after ShutDown; RequireWorker turns that state into an
// exception.
std::shared_ptr<BackgroundWork> g_backgroundWork; // main thread
// A borrowed pointer, filled by Initialize or by the first call to Serializer, whichever comes
// first.
std::atomic<ISerializer*> g_serializer {nullptr};

std::shared_ptr<ILogger> Logger()
{
    // Looked up per entry: failures are rare, and the sink installed by start-up (or a test) is then used.
    return LogManager::Instance().GetLogger();
}

bool PersistenceOn()
{
    return OrvantaServices::IsFilePersistenceEnabled.load();
}

// Callers check persistence first, so an empty path throws only while persistence is on.
void RequirePath(const std::string& filePath)
{
    if (filePath.empty()) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'filePath')");
    }
}

// Stored files that a read found damaged. The next save of such a file moves it aside first, so that what
// it held (a local game exists only on this device) is not lost to the new content.
class DamagedFiles {
public:
    // The path is normalised here and in Take, so that "data/./a.dat" and "data/a.dat" count as
    // the same file.
    void Mark(const std::string& filePath)
    {
        std::lock_guard lock(_lock);
        _paths.insert(fs::path(filePath).lexically_normal());
    }

    // True once after Mark.
    bool Take(const fs::path& path)
    {
        std::lock_guard lock(_lock);
        // Testing and clearing the mark is one step under the lock, so of two saves to the same
        // path only one moves the damaged file.
        return _paths.erase(path.lexically_normal()) > 0;
    }

private:
    std::mutex _lock;
    std::set<fs::path> _paths;
};

DamagedFiles& Damaged()
{
    static DamagedFiles damaged;
    return damaged;
}

void LogDamaged(const std::string& filePath, const std::string& reason)
{
    Logger()->Error("Failed to get object for filePath " + filePath + " - " + reason);
    Damaged().Mark(filePath);
}

// One copy is kept, with its digest file: a later damaged file replaces it.
void KeepDamagedAside(const fs::path& path)
{
    if (!Damaged().Take(path)) {
        return;
    }
    fs::path kept = path;
    kept += LocalStorage::DamagedFileSuffix;
    std::error_code error;
    fs::rename(path, kept, error);
    if (error) {
        // A missing file is no failure: it may have been deleted after the read that marked it,
        // and then there is nothing to keep.
        if (error != std::errc::no_such_file_or_directory) {
            Logger()->Error("Could not keep the damaged file " + path.string() + " aside: " + error.message());
        }
        return;
    }
    const auto keptDigest = ObfuscatedFileStream::DigestPathFor(kept);
    // The digest moves with its file, so the kept copy can still be checked against the digest it
    // was stored with.
    fs::rename(ObfuscatedFileStream::DigestPathFor(path), keptDigest, error);
    if (error) {
        // Without a digest file of its own, an older copy's must not vouch for it.
        fs::remove(keptDigest, error);
    }
    Logger()->Warn("Kept the damaged file " + path.string() + " as " + kept.string() + " before writing over it");
}

// The saves that are queued or running, so that a delete asked later can drop them. The lock guards only
// the tickets: a save looks at its ticket before its commit and again after it, and commits without the
// lock, so that a delete on the main thread never waits on the disk (a commit syncs three times). A save
// that a delete dropped during its commit removes its file again, so the delete still wins.
class PendingSaves {
public:
    // Shared by the list and the queued job. Each save has its own ticket, so two saves of one
    // path can be dropped or finished independently.
    struct Ticket {
        fs::path Path;
        bool Dropped = false; // under the lock
    };

    std::shared_ptr<Ticket> Add(const std::string& filePath)
    {
        auto ticket = std::make_shared<Ticket>();
        ticket->Path = fs::path(filePath).lexically_normal();
        std::lock_guard lock(_lock);
        _tickets.push_back(ticket);
        return ticket;
    }

    void Remove(const std::shared_ptr<Ticket>& ticket)
    {
        std::lock_guard lock(_lock);
        // Compares pointers, not paths, so another save waiting for the same path keeps its
        // ticket.
        std::erase(_tickets, ticket);
    }

    bool IsDropped(const Ticket& ticket)
    {
        std::lock_guard lock(_lock);
        return ticket.Dropped;
    }

    // Marks the tickets listed at this moment; a save added afterwards is unaffected, so a file
    // can be deleted and then saved anew.
    void Drop(const std::string& fileOrFolder)
    {
        const fs::path target = fs::path(fileOrFolder).lexically_normal();
        std::lock_guard lock(_lock);
        for (auto& ticket : _tickets) {
            if (Covers(target, ticket->Path)) {
                ticket->Dropped = true;
            }
        }
    }

    // Commits the stream unless its save was dropped; false when it was dropped, before or during the
    // commit (the committed file is then removed again).
    bool CommitUnlessDropped(const Ticket& ticket, ObfuscatedFileStream& stream)
    {
        if (IsDropped(ticket)) {
            stream.Close();
            return false;
        }
        // This must precede the commit, which puts the new file at the same path; afterwards the
        // damaged content would no longer be there to move.
        KeepDamagedAside(stream.Path());
        // The hook runs between the two looks at the ticket, so a test can issue a delete that
        // lands during the commit.
        if (LocalStorage::WhileCommittingForTesting) {
            LocalStorage::WhileCommittingForTesting(stream.Path().string());
        }
        stream.Commit();
        if (!IsDropped(ticket)) {
            return true;
        }
        // The delete may have removed the old file before the rename put this one in its place.
        std::error_code error;
        if (!ObfuscatedFileStream::Remove(stream.Path(), error)) {
            Logger()->Error("Failed to delete object at filePath " + stream.Path().string() + " - " + error.message());
        }
        return false;
    }

private:
    static bool Covers(const fs::path& target, const fs::path& path)
    {
        // Paths are compared element by element, not by character. Target "data/games" is used up
        // against "data/games/a.dat", so it covers that file, while "data/game" stops at "games"
        // and does not. A target equal to the path covers it too.
        auto targetEnd = std::mismatch(target.begin(), target.end(), path.begin(), path.end()).first;
        // A trailing separator leaves an empty last element on the target.
        return targetEnd == target.end() || (std::next(targetEnd) == target.end() && targetEnd->empty());
    }

    std::mutex _lock;
    std::vector<std::shared_ptr<Ticket>> _tickets;
};

PendingSaves& Pending()
{
    static PendingSaves pending;
    return pending;
}

BackgroundWork& RequireWorker()
{
    if (!g_backgroundWork) {
        throw std::logic_error("LocalStorage is not initialised");
    }
    return *g_backgroundWork;
}

// The whole file, at most maxBytes long; none when it does not exist. Other failures, damage among them,
// throw.
std::optional<Bytes> ReadWholeFile(const std::string& filePath, bool unscramble, std::uint64_t maxBytes)
{
    if (!unscramble) {
        return engine::SafeFile::ReadRegularFile(filePath, maxBytes);
    }
    std::unique_ptr<ObfuscatedFileStream> stream;
    try {
        stream = ObfuscatedFileStream::Read(filePath);
    } catch (const std::system_error& e) {
        // Absence is told apart from other open errors so that callers can return nothing without
        // logging a failure.
        if (e.code() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        throw;
    }
    const auto length = stream->Length();
    // The length is checked before the buffer is allocated, so an oversized file costs no memory.
    // The exception is not StoredFileDamaged, so callers log it without marking the file as
    // damaged.
    if (length < 0 || static_cast<std::uint64_t>(length) > maxBytes) {
        throw std::length_error("File too large: " + filePath);
    }
    Bytes bytes(static_cast<std::size_t>(length));
    std::size_t got = 0;
    // A single Read may deliver less than was asked for, so the loop continues from the bytes
    // already received until the buffer is full or a read returns zero.
    while (got < bytes.size()) {
        auto n = stream->Read(bytes, static_cast<std::int32_t>(got), static_cast<std::int32_t>(bytes.size() - got));
        if (n == 0) {
            break; // the file shrank meanwhile
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    // Runs after the read loop and before the return, so bytes that fail the check do not reach
    // the caller.
    stream->CheckIntegrity();
    return bytes;
}

// Where the saves of this client leave temporary files when a kill interrupts them.
void RemoveStaleTemporaryFiles()
{
    // Cleaning up is optional work: a failure here is logged as a warning and does not stop
    // Initialize.
    try {
        const fs::path dataFolder = IOUtility::PersistentDataPath();
        engine::SafeFile::RemoveStaleTemporaryFiles(dataFolder);
        engine::SafeFile::RemoveStaleTemporaryFiles(dataFolder / DiskBasedCache::CacheDirectory);
    } catch (const std::exception& e) {
        Logger()->Warn(std::string("LocalStorage could not look for stale temporary files: ") + e.what());
    }
}

void Complete(const SaveCallback& callback, const SaveResult& result)
{
    if (callback) {
        callback(result);
    }
}

} // namespace

void LocalStorage::Initialize(engine::Component& host)
{
    // The serializer is stored before the worker is created, so jobs find it ready.
    g_serializer.store(&CommonServiceFactory::GetService<ISerializer>());
    if (PersistenceOn()) {
        // Done before the worker is available, when no save of this run can be queued on it yet
        // and have its temporary file mistaken for a stale one.
        RemoveStaleTemporaryFiles();
    }
    auto& component = host.GetGameObject().AddComponent<BackgroundWorkComponent>();
    // Shared ownership keeps the work object alive for this code even if its component is
    // destroyed first.
    g_backgroundWork = component.SharedWork();
}

// Reads as false before Initialize and after ShutDown, when there is no worker to ask.
bool LocalStorage::IsWriting()
{
    return g_backgroundWork && g_backgroundWork->HasWorkRemaining();
}

ISerializer& LocalStorage::Serializer()
{
    if (ISerializer* held = g_serializer.load()) {
        return *held;
    }
    ISerializer& taken = CommonServiceFactory::GetService<ISerializer>();
    ISerializer* expected = nullptr;
    // Two threads may get here together, and one exchange wins. On success expected stays null and
    // the taken serializer is returned; on failure expected receives the winner's pointer, so both
    // threads use the stored one.
    g_serializer.compare_exchange_strong(expected, &taken);
    return expected ? *expected : taken;
}

void LocalStorage::Schedule(std::function<void()> work, std::function<void()> completion)
{
    RequireWorker().ScheduleBackgroundWork(std::move(work), std::move(completion));
}

// Queues one object's save: the worker serializes it unless that was done here, writes the bytes
// and commits them under the ticket. Errors from the job are logged and put in the shared result,
// which the completion passes to the callback. With persistence off the callback runs at once,
// before this method returns.
void LocalStorage::QueueObjectSave(const std::string& filePath, std::any obj, std::string objectText,
    SaveCallback callback, bool serializeInMainThread)
{
    if (!PersistenceOn()) {
        Complete(callback, {});
        return;
    }
    auto& worker = RequireWorker();
    auto& serializer = Serializer();
    std::optional<wire::WireResult<Bytes>> serialized;
    // Serializing now fixes the content at the time of the call. Otherwise the worker serializes
    // later, and changes made meanwhile to an object that obj points to could reach the file.
    if (serializeInMainThread) {
        serialized = serializer.SerializeObject(obj);
        obj.reset();
    }
    // The ticket is added before the job is queued, so a delete that comes while the job still
    // waits can drop it.
    auto ticket = Pending().Add(filePath);
    auto result = std::make_shared<SaveResult>();
    auto work = [filePath, obj = std::move(obj), serialized = std::move(serialized), objectText = std::move(objectText),
                    ticket, result, &serializer]() mutable {
        auto logFailure = [&](const std::string& reason) {
            Logger()->Error("Error writing " + objectText + " to LocalStorage with Serializer "
                + wire::TypeDisplayName(typeid(serializer)) + " at " + filePath + ": " + reason);
            result->Error = reason;
        };
        try {
            // A save dropped while waiting skips serializing and writing, and completes without an
            // error.
            if (!Pending().IsDropped(*ticket)) {
                if (!serialized) {
                    serialized = serializer.SerializeObject(obj);
                }
                // A refused serialization ends here, before any stream is opened, so the file
                // already stored is left as it was.
                if (!serialized->Ok()) {
                    logFailure(serialized->Error().Message);
                } else {
                    auto stream = ObfuscatedFileStream::Write(filePath);
                    // The stream scrambles in place; these bytes are the job's own.
                    Bytes& bytes = serialized->Value();
                    stream->Write(bytes, 0, static_cast<std::int32_t>(bytes.size()));
                    Pending().CommitUnlessDropped(*ticket, *stream);
                }
            }
        } catch (const std::exception& e) {
            // A save dropped by a delete of its folder may find the folder gone; that is not a failure.
            if (!Pending().IsDropped(*ticket)) {
                logFailure(e.what());
            }
        }
        // Reached after success, a drop or a caught exception alike, so finished saves do not pile
        // up in the list.
        Pending().Remove(ticket);
    };
    worker.ScheduleBackgroundWork(
        std::move(work), [callback = std::move(callback), result] { Complete(callback, *result); });
}

// Saves raw bytes in the same way as QueueObjectSave but without a serializer. Absent bytes ask
// for the file to be deleted, whereas an empty byte array is written as an empty file.
void LocalStorage::SaveDataAsync(const std::string& filePath, std::optional<Bytes> bytes, SaveCallback callback)
{
    if (!PersistenceOn()) {
        Complete(callback, {});
        return;
    }
    RequirePath(filePath);
    auto& worker = RequireWorker();
    // A delete request gets no ticket, since it has no write that could be dropped.
    auto ticket = bytes ? Pending().Add(filePath) : nullptr;
    auto result = std::make_shared<SaveResult>();
    auto work = [filePath, bytes = std::move(bytes), ticket, result]() mutable {
        if (!bytes) {
            result->Error = Delete(filePath);
            return;
        }
        try {
            if (!Pending().IsDropped(*ticket)) {
                auto stream = ObfuscatedFileStream::Write(filePath);
                stream->Write(*bytes, 0, static_cast<std::int32_t>(bytes->size()));
                Pending().CommitUnlessDropped(*ticket, *stream);
            }
        } catch (const std::exception& e) {
            if (!Pending().IsDropped(*ticket)) {
                Logger()->Error("Error writing bytes to LocalStorage at " + filePath + ": " + e.what());
                result->Error = e.what();
            }
        }
        Pending().Remove(ticket);
    };
    worker.ScheduleBackgroundWork(
        std::move(work), [callback = std::move(callback), result] { Complete(callback, *result); });
}

// Returns an empty any for a missing file, a failed read or disabled persistence alike; the
// failures differ from the rest only by their log entry. The caller is expected to test for a
// value before casting.
std::any LocalStorage::ReadObject(const std::string& filePath, const std::type_info& type)
{
    if (!PersistenceOn()) {
        return {};
    }
    RequirePath(filePath);
    try {
        auto bytes = ReadWholeFile(filePath, true, MaxObjectFileBytes);
        if (!bytes) {
            return {};
        }
        auto result = Serializer().Deserialize(*bytes, static_cast<std::int32_t>(bytes->size()), type);
        // Bytes that were read intact but cannot be decoded as the requested type also count as
        // damage, so the next save keeps the file aside.
        if (!result.Ok()) {
            LogDamagedFile(filePath, result.Error().Message);
            return {};
        }
        return std::move(result).Value();
    } catch (const StoredFileDamaged& e) {
        LogDamagedFile(filePath, e.what());
        return {};
    } catch (const std::exception& e) {
        // Errors such as an oversized file or a failed open are logged without a damage mark.
        LogReadFailure(filePath, e.what());
        return {};
    }
}

void LocalStorage::LogReadFailure(const std::string& filePath, const std::string& reason)
{
    Logger()->Error("Failed to get object for filePath " + filePath + " - " + reason);
}

void LocalStorage::LogDamagedFile(const std::string& filePath, const std::string& reason)
{
    LogDamaged(filePath, reason);
}

void LocalStorage::LogWriteFailure(const std::string& filePath, const char* what, const std::string& reason)
{
    Logger()->Error(std::string("Error writing ") + what + " to LocalStorage at " + filePath + ": " + reason);
}

namespace {

// Gives none both for a missing file and for a failed read. Scrambled and plain files have
// separate size limits, chosen by the same flag that selects how they are read.
std::optional<Bytes> ReadData(const std::string& filePath, bool unscramble)
{
    try {
        return ReadWholeFile(
            filePath, unscramble, unscramble ? LocalStorage::MaxDataFileBytes : LocalStorage::MaxPlainFileBytes);
    } catch (const StoredFileDamaged& e) {
        LogDamaged(filePath, e.what());
        return std::nullopt;
    } catch (const std::exception& e) {
        Logger()->Error("Failed to get object for filePath " + filePath + " - " + e.what());
        return std::nullopt;
    }
}

// Reads in the calling thread, and the callback has run by the time this returns.
void GetDataNow(const std::string& filePath, const LocalStorage::DataCallback& callback, bool unscramble)
{
    if (!PersistenceOn()) {
        if (callback) {
            callback(std::nullopt);
        }
        return;
    }
    RequirePath(filePath);
    auto data = ReadData(filePath, unscramble);
    if (callback) {
        callback(std::move(data));
    }
}

void GetDataLater(const std::string& filePath, LocalStorage::DataCallback callback, bool unscramble)
{
    if (!PersistenceOn()) {
        if (callback) {
            callback(std::nullopt);
        }
        return;
    }
    RequirePath(filePath);
    auto result = std::make_shared<std::optional<Bytes>>();
    // The job fills the shared result and the completion moves it out to the callback, so the
    // bytes are not copied between them.
    RequireWorker().ScheduleBackgroundWork([filePath, result, unscramble] { *result = ReadData(filePath, unscramble); },
        [result, callback = std::move(callback)] {
            if (callback) {
                callback(std::move(*result));
            }
        });
}

} // namespace

void LocalStorage::GetData(const std::string& filePath, const DataCallback& callback)
{
    GetDataNow(filePath, callback, true);
}

void LocalStorage::GetDataAsync(const std::string& filePath, DataCallback callback)
{
    GetDataLater(filePath, std::move(callback), true);
}

void LocalStorage::GetUnobfuscatedData(const std::string& filePath, const DataCallback& callback)
{
    GetDataNow(filePath, callback, false);
}

void LocalStorage::GetUnobfuscatedDataAsync(const std::string& filePath, DataCallback callback)
{
    GetDataLater(filePath, std::move(callback), false);
}

// Drops the returned error text, which Delete has already logged.
void LocalStorage::DeleteObject(const std::string& filePath)
{
    (void)Delete(filePath);
}

std::optional<std::string> LocalStorage::Delete(const std::string& filePath)
{
    if (!PersistenceOn()) {
        return std::nullopt;
    }
    RequirePath(filePath);
    // Tickets are marked before the file is removed. In the other order a save could commit after
    // the removal and look at its ticket before the mark, and the deleted file would be back.
    Pending().Drop(filePath);
    std::error_code error;
    if (!ObfuscatedFileStream::Remove(filePath, error)) {
        Logger()->Error("Failed to delete object at filePath " + filePath + " - " + error.message());
        return error.message();
    }
    return std::nullopt;
}

void LocalStorage::CancelQueuedSaves(const std::string& fileOrFolder)
{
    // An empty target has no path elements, so Covers would match every ticket and drop all
    // pending saves; it is ignored instead.
    if (!fileOrFolder.empty()) {
        Pending().Drop(fileOrFolder);
    }
}

void LocalStorage::ShutDown(Callback onComplete)
{
    // The worker is taken out of the global before its shutdown starts, so a save requested from
    // then on throws in RequireWorker. The local pointer keeps the work object alive through the
    // call.
    auto work = std::move(g_backgroundWork);
    g_backgroundWork.reset();
    if (work) {
        work->ShutDown(onComplete);
    } else if (onComplete) {
        onComplete();
    }
}

} // namespace ruvo

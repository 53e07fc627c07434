/*
 * Keeps client actions in a queue, with a stored copy of each, until a server reply settles them.
 * An action enters through Record, which the manager's OnActionExecuting hook calls, or through
 * LoadStoredActions after a start; Flush moves it from _queue to _inFlight, and HandleReply either
 * drops it or puts it back at the front. Update advances this step by step: first the load, then
 * the waiting drains, then one batch. Loads and replies finish later, so they carry the value that
 * _generation or _batchNumber had at their start and are ignored once it has moved on. Initialize
 * comes first, since it sets the clock source, the hook and the driver, and it alone ends the
 * state that Shutdown leaves.
 */
#include "services/actions/ClientActionLog.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/actions/ClientActionsRequest.h"
#include "core/common/messages/actions/ClientActionsResponse.h"
#include "core/wire/Record.h"
#include "platform/crypto/Hmac.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/account/SessionTokenStore.h"
#include "services/account/UserLoggedOutEvent.h"
#include "services/actions/ClientActionManager.h"
#include "services/core/DomainEvents.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"
#include "services/core/OrvantaServices.h"
#include "services/core/PrivateFile.h"
#include "services/network/ConnectivitySwitches.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"
#include "services/network/ServerDateTime.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace ruvo {

namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t Magic[4] = {'R', 'C', 'A', '1'};
// Magic and owner take 4 + 4 = 8 bytes, so with the 32-byte tag a stored action is at least 40
// bytes long. A change here or in TagSize makes the files already on disk unreadable.
constexpr std::size_t HeaderSize = sizeof(Magic) + sizeof(std::uint32_t);
constexpr std::size_t TagSize = 32;

// Looked up at each use, so that a change of the logging set-up reaches it.
std::shared_ptr<ILogger> Logger()
{
    return LogManager::Instance().GetLogger("ClientActionLog");
}

// The key lies in the session token folder, not necessarily beside the action files. Persist and
// LoadStoredActions must both get it from here, or files written by one would fail the check in
// the other.
std::optional<PrivateFile::InstallKey> Key()
{
    return PrivateFile::LoadKey(
        fs::path(SessionTokenStore::FolderPath()) / ClientActionLog::KeyFileName, true, *Logger());
}

std::string PathOf(const std::string& fileName)
{
    return (fs::path(ClientActionLog::StorageFolder()) / fileName).string();
}

} // namespace

std::string ClientActionLog::StorageFolder()
{
    return IOUtility::PersistentDataPath();
}

// Unscaled time, so a paused or slowed game does not stretch deadlines and retry waits. All times
// compared in this class come from here and mean nothing in another run.
double ClientActionLog::Now()
{
    return _routineRunner ? _routineRunner->GetWorld().GetTime().UnscaledTime() : 0.0;
}

// Leaves _previousTimestamp alone, so the stamps go on rising when the log is started a second
// time in one process.
void ClientActionLog::Initialize(engine::Handle<engine::Component> routineRunner)
{
    _routineRunner = std::move(routineRunner);
    _queue.clear();
    _inFlight.clear();
    _flushing = false;
    _serviced = false;
    _loading = false;
    _shutDown = false;
    _notBefore = 0;
    // Both counters move on, so a load or a reply still under way from an earlier start finds a
    // different number and is dropped.
    ++_generation;
    ++_batchNumber;
    // Needs _routineRunner to be set already, because Now() reads the clock through it.
    _sessionStart = Now();
    Reset();
    ClientActionManager::OnActionExecuting = [](const std::shared_ptr<ClientAction>& action) { return Record(action); };
    // The check keeps a single driver on the object when the same runner is passed again; two
    // would run Update twice a frame.
    if (_routineRunner && !_routineRunner->GetComponent<ClientActionsFlusher>())
        _routineRunner->GetGameObject().AddComponent<ClientActionsFlusher>();
    // A second start replaces the handlers of the first instead of adding to them.
    if (_onLoggedOut)
        DomainEvents::UnregisterDomainEventHandler<UserLoggedOutEvent>(*_onLoggedOut);
    if (_onShutDown)
        DomainEvents::UnregisterDomainEventHandler<ShutDownEvent>(*_onShutDown);
    // A logout keeps the actions (they stay their owner's and wait for that owner's next session).
    _onLoggedOut
        = DomainEvents::RegisterDomainEventHandler<UserLoggedOutEvent>([](const UserLoggedOutEvent&) { Reset(); });
    _onShutDown = DomainEvents::RegisterDomainEventHandler<ShutDownEvent>([](const ShutDownEvent&) { Shutdown(); });
}

// All refusals come before the first change, so a refused action keeps its fields and uses up no
// timestamp.
bool ClientActionLog::Record(const std::shared_ptr<ClientAction>& action)
{
    if (!action || _shutDown)
        return false;
    const auto owner = ILoggedInUser::Current();
    if (!owner) {
        Logger()->Warn("ClientActionLog: No user is logged in; the client action is not recorded");
        return false;
    }
    // Later code builds the file name from the id and HandleReply dereferences it unchecked, so an
    // action without a usable id must not get into the queue.
    if (!ClientActionFileName(action->Id)) {
        Logger()->Error("ClientActionLog: A client action without a valid Id is not recorded");
        return false;
    }
    action->SecondsSinceSessionStart = static_cast<float>(Now() - _sessionStart);
    std::int64_t timestamp = ServerClock::DeviceUtcNow().Ticks();
    // Keeps the order strict when the clock stands still or is set back. With a previous stamp of
    // 1000, a clock at 1000 gives 1001, and a clock then set back to 900 gives 1002. The reload
    // sorts by this value.
    if (timestamp <= _previousTimestamp)
        timestamp = _previousTimestamp + 1;
    action->Timestamp = timestamp;
    _previousTimestamp = timestamp;
    Logger()->Trace("ClientActionLog: Recording client action " + action->ToString());
    Entry entry {action, *owner, 0};
    // Comes after the stamping, so that the file holds the final times, and before the move into
    // the queue, which empties the entry. A failure to store is only logged: the action is still
    // queued and sent in this run.
    Persist(entry);
    _queue.push_back(std::move(entry));
    return true;
}

// Searches _queue alone. An action that Flush has moved to _inFlight may already have reached the
// server, so it cannot be taken back and the result is false.
bool ClientActionLog::Withdraw(const std::string& id)
{
    auto it = std::find_if(_queue.begin(), _queue.end(), [&](const Entry& e) { return e.Action->Id == id; });
    if (it == _queue.end())
        return false;
    _queue.erase(it);
    DeleteFile(id);
    return true;
}

// Looks in both containers, because Flush moves an entry from one to the other and HandleReply may
// move it back.
std::optional<std::int32_t> ClientActionLog::OwnerOf(const std::string& id)
{
    for (const auto& entry : _inFlight)
        if (entry.Action->Id == id)
            return entry.Owner;
    for (const auto& entry : _queue)
        if (entry.Action->Id == id)
            return entry.Owner;
    return std::nullopt;
}

// Builds the layout that DecodeStoredAction reads back: magic at bytes 0 to 3, owner at 4 to 7,
// the action from byte 8 and the tag in the last 32. The error text is set only when the result is
// empty.
std::optional<std::vector<std::uint8_t>> ClientActionLog::EncodeStoredAction(
    const std::shared_ptr<ClientAction>& action, std::int32_t owner, const PrivateFile::InstallKey& key,
    std::string& error)
{
    Bytes bytes(std::begin(Magic), std::end(Magic));
    // Shifted as unsigned, lowest byte first, so the file does not depend on the machine's byte
    // order. Owner 300 (0x12C) becomes 2C 01 00 00.
    const auto ownerBits = static_cast<std::uint32_t>(owner);
    for (std::size_t i = 0; i < sizeof(ownerBits); ++i)
        bytes.push_back(static_cast<std::uint8_t>(ownerBits >> (8 * i)));
    Bytes body;
    wire::ProtoWriter writer(body);
    wire::WriteTopLevel(writer, std::vector<std::shared_ptr<ClientAction>> {action});
    writer.Finish();
    if (!writer.Ok()) {
        error = writer.Error().Message;
        return std::nullopt;
    }
    bytes.insert(bytes.end(), body.begin(), body.end());
    // Computed over everything appended so far, the owner included, so a file whose owner is
    // changed no longer passes the check. Anything added to the format has to go in before this
    // line to be covered.
    const auto tag = crypto::HmacSha256(key, bytes);
    bytes.insert(bytes.end(), tag.begin(), tag.end());
    return bytes;
}

// Works from the outside in: length and magic, then the tag, and only then the owner and the
// action. The wire reader therefore never sees bytes that failed the check.
std::optional<ClientActionLog::StoredAction> ClientActionLog::DecodeStoredAction(
    std::span<const std::uint8_t> bytes, const PrivateFile::InstallKey& key)
{
    // The length has to be tested first: the comparison reads four bytes, and the subtraction of
    // TagSize below would wrap around on a shorter input.
    if (bytes.size() < HeaderSize + TagSize || !std::equal(std::begin(Magic), std::end(Magic), bytes.begin()))
        return std::nullopt;
    const std::span<const std::uint8_t> signedPart(bytes.data(), bytes.size() - TagSize);
    const auto tag = crypto::HmacSha256(key, signedPart);
    // Constant-time comparison: the tag is a secret-keyed check.
    std::uint8_t difference = 0;
    // Goes through all 32 bytes without an early exit; the OR of the differences stays 0 only if
    // every byte matches.
    for (std::size_t i = 0; i < TagSize; ++i)
        difference |= static_cast<std::uint8_t>(tag[i] ^ bytes[signedPart.size() + i]);
    if (difference != 0)
        return std::nullopt;
    std::uint32_t owner = 0;
    // Reverses the byte order of EncodeStoredAction: 2C 01 00 00 gives 0x2C + (1 << 8) = 300. The
    // cast comes before the shift so that the top byte is not shifted into a sign bit.
    for (std::size_t i = 0; i < sizeof(owner); ++i)
        owner |= static_cast<std::uint32_t>(bytes[sizeof(Magic) + i]) << (8 * i);
    const std::span<const std::uint8_t> body = signedPart.subspan(HeaderSize);
    std::vector<std::shared_ptr<ClientAction>> actions;
    wire::ProtoReader reader(body);
    wire::ReadTopLevel(reader, actions);
    // The writer stores a list of exactly one action, so an empty list, a longer one or a null
    // element is refused even though the tag matched.
    if (!reader.Ok() || actions.size() != 1 || !actions.front())
        return std::nullopt;
    return StoredAction {actions.front(), static_cast<std::int32_t>(owner)};
}

void ClientActionLog::Persist(const Entry& entry)
{
    const auto name = ClientActionFileName(entry.Action->Id);
    const auto key = Key();
    if (!name || !key) {
        Logger()->Error("Failed to persist ClientAction: no file name or key");
        return;
    }
    std::string error;
    auto bytes = EncodeStoredAction(entry.Action, entry.Owner, *key, error);
    if (!bytes) {
        Logger()->Error("Failed to persist ClientAction: " + error);
        return;
    }
    // The callback may run after this method has returned, so it owns a copy of the path instead
    // of referring to the local name.
    LocalStorage::SaveDataAsync(PathOf(*name), std::move(*bytes), [path = PathOf(*name)](const SaveResult& result) {
        if (!result.Ok())
            Logger()->Error("Failed to persist ClientAction: " + path + ": " + *result.Error);
    });
}

void ClientActionLog::DeleteFile(const std::string& id)
{
    if (auto name = ClientActionFileName(id))
        LocalStorage::DeleteObject(PathOf(*name));
}

// Called on the storage worker by the load. The new name ends in ".rejected", so its extension is
// no longer FileExtension and the next load passes over it.
void ClientActionLog::Reject(const std::string& path, const std::string& reason)
{
    Logger()->Warn("ClientActionLog: Refusing the stored client action " + path + " (" + reason + "); it is set aside");
    std::error_code error;
    fs::rename(path, path + std::string(RejectedSuffix), error);
    // When the file cannot be renamed it is deleted, or each start would read and refuse it again.
    if (error) {
        Logger()->Warn("Failed to set aside " + path + ": " + error.message());
        fs::remove(path, error);
    }
    // The digest belongs to the old name; it would vouch for nothing there.
    fs::remove(path + ".sha256", error);
}

std::optional<ClientActionLog::Entry> ClientActionLog::Decode(
    const std::vector<std::uint8_t>& bytes, const std::optional<PrivateFile::InstallKey>& key)
{
    auto stored = key ? DecodeStoredAction(bytes, *key) : std::nullopt;
    if (!stored)
        return std::nullopt;
    // The count of failures is not part of the file, so an action reloaded after a restart starts
    // again at 0.
    return Entry {std::move(stored->Action), stored->Owner, 0};
}

// Runs in two steps: the first fills the shared vector on the storage worker and touches neither
// the queue nor the flags, and the second hands the result to QueueStoredActions if this load is
// still the current one.
void ClientActionLog::LoadStoredActions()
{
    // Keeps Update from scheduling another load in each frame until this one is done.
    _loading = true;
    const auto generation = _generation;
    // The key is read here, on the main thread, where recording reads it too.
    auto key = Key();
    // Shared by both callbacks, since it must outlive this method and carry the entries from the
    // first to the second.
    auto loaded = std::make_shared<std::vector<Entry>>();
    // On the storage worker, after the saves queued before it: listing, reading, checking and setting aside.
    LocalStorage::ScheduleInOrder(
        [loaded, key = std::move(key), folder = fs::path(StorageFolder())] {
            std::error_code error;
            std::vector<fs::path> files;
            // With persistence switched off the list stays empty, yet the second step still runs,
            // so the log goes into service without stored actions.
            if (OrvantaServices::IsFilePersistenceEnabled.load() && fs::is_directory(folder, error)) {
                for (const auto& item : fs::directory_iterator(folder, error))
                    if (item.is_regular_file(error) && item.path().extension() == FileExtension)
                        files.push_back(item.path());
            }
            // The paths are collected before any file is handled, because Reject renames and
            // deletes in the same folder, and changing a folder while iterating over it gives
            // unspecified results.
            for (const auto& file : files) {
                const std::string path = file.string();
                std::optional<Bytes> data;
                // The result is used on the next line, so this relies on GetData calling back
                // before it returns.
                LocalStorage::GetData(path, [&](std::optional<Bytes> bytes) { data = std::move(bytes); });
                auto entry = data ? Decode(*data, key) : std::nullopt;
                if (!entry) {
                    Reject(path, data ? "it fails the integrity check or does not decode" : "it cannot be read");
                    continue;
                }
                // The name must be the one the action itself gives, or a renamed file could be sent twice.
                if (ClientActionFileName(entry->Action->Id) != file.filename().string()) {
                    Reject(path, "its name does not match its action");
                    continue;
                }
                loaded->push_back(std::move(*entry));
            }
        },
        [loaded, generation] {
            // A purge, a shut-down or a new start during the load has changed _generation. The
            // outdated result then leaves _loading alone too, as that flag may by now belong to a
            // newer load.
            if (generation == _generation)
                QueueStoredActions(std::move(*loaded));
        });
}

void ClientActionLog::QueueStoredActions(std::vector<Entry> stored)
{
    _loading = false;
    // What this run recorded (and may already have sent) is not queued a second time.
    std::set<std::string> known;
    for (const auto& entry : _queue)
        known.insert(entry.Action->Id.value_or(""));
    for (const auto& entry : _inFlight)
        known.insert(entry.Action->Id.value_or(""));
    std::vector<Entry> loaded;
    // The insertion succeeds only for an id not seen before, so this also filters duplicates
    // within the stored entries. The id can be dereferenced because the load compared it with the
    // file name.
    for (auto& entry : stored)
        if (known.insert(*entry.Action->Id).second)
            loaded.push_back(std::move(entry));
    Logger()->Trace("ClientActionLog: Loaded " + std::to_string(loaded.size())
        + " pending client actions from disk while resuming service");
    // The folder is listed in no particular order, so the order of recording has to be restored
    // from the stamps.
    std::stable_sort(loaded.begin(), loaded.end(),
        [](const Entry& a, const Entry& b) { return a.Action->Timestamp < b.Action->Timestamp; });
    _queue.insert(_queue.begin(), std::make_move_iterator(loaded.begin()), std::make_move_iterator(loaded.end()));
    // Set even when nothing was loaded; until then Update neither sends nor completes a drain.
    _serviced = true;
}

// Only notes the request; the completion is called from a later Update, never from inside this
// call. At time 100 a timeout of 5 gives the deadline 105, and a timeout of 0 ends the wait at the
// next check.
void ClientActionLog::DrainPendingClientActions(double timeoutSeconds, std::function<void()> completion)
{
    if (_shutDown)
        return;
    _drains.push_back({Now() + timeoutSeconds, std::move(completion)});
}

// Queued actions of other users do not count, or a drain would wait for something that cannot
// leave in this session. A batch in flight counts whoever owns it.
bool ClientActionLog::HasSendableActions()
{
    if (!_inFlight.empty())
        return true;
    const auto owner = ILoggedInUser::Current();
    return owner && std::any_of(_queue.begin(), _queue.end(), [&](const Entry& e) { return e.Owner == *owner; });
}

void ClientActionLog::UpdateDrains()
{
    const bool pending = HasSendableActions();
    // Goes back online only if this class forced the client offline. Nothing sendable is enough,
    // so a purge or a logout with no batch in flight ends the offline state as well.
    if (_forcedOffline && !pending) {
        _forcedOffline = false;
        ConnectivitySwitches::ForceOffline = false;
        Logger()->Info("ClientActionLog: Flushed client actions, going back online...");
    }
    std::vector<Drain> finished;
    for (auto it = _drains.begin(); it != _drains.end();) {
        // A drain waits only while both hold: something is left to send and its deadline lies
        // ahead.
        if (pending && Now() < it->Deadline) {
            ++it;
            continue;
        }
        if (!pending) {
            Logger()->Trace("ClientActionLog: Flushed pending client actions");
        } else if (!_forcedOffline) {
            _forcedOffline = true;
            ConnectivitySwitches::ForceOffline = true;
            Logger()->Warn(
                "ClientActionLog: Unable to flush client actions, so forcing offline until they're flushed...");
        }
        finished.push_back(std::move(*it));
        it = _drains.erase(it);
    }
    // Completions run after the loop because one of them may call DrainPendingClientActions again,
    // which adds to _drains and would invalidate the iterator above.
    for (auto& drain : finished)
        if (drain.Completion)
            drain.Completion();
}

void ClientActionLog::Update()
{
    if (_shutDown)
        return;
    if (!_serviced) {
        if (!_loading)
            LoadStoredActions();
        return; // the first batch leaves once the stored actions are queued
    }
    // Stands before the checks below, so that deadlines are also noticed while a batch is in
    // flight or a retry wait is running.
    UpdateDrains();
    // One batch at a time: _flushing stays set until the reply. The wait in _notBefore holds back
    // the whole queue, newly recorded actions included.
    if (_flushing || _queue.empty() || Now() < _notBefore)
        return;
    const auto owner = ILoggedInUser::Current();
    if (!owner)
        return;
    Flush(*owner);
}

void ClientActionLog::Flush(std::int32_t owner)
{
    // Only the logged-in user's actions, oldest first; the others keep their places.
    for (auto it = _queue.begin(); it != _queue.end() && _inFlight.size() < ActionBatchLimit;) {
        // With user A logged in, a queue of A1, B1, A2 puts A1 and A2 in flight and leaves B1. The
        // limit counts the actions taken, not those passed over.
        if (it->Owner == owner) {
            _inFlight.push_back(std::move(*it));
            it = _queue.erase(it);
        } else {
            ++it;
        }
    }
    if (_inFlight.empty())
        return;
    // Set before the batch is handed over, because an interceptor may reply at once and
    // HandleReply ignores a reply while this is false.
    _flushing = true;
    auto batch = std::make_shared<ClientActionsRequest>();
    batch->ClientActions.emplace();
    for (const auto& entry : _inFlight)
        batch->ClientActions->push_back(entry.Action);
    Logger()->Trace("ClientActionLog: Sending " + std::to_string(_inFlight.size()) + " ClientActions to server");
    // The reply of a batch that was dropped meanwhile (a purge, a shut-down, a new start) is not this batch's.
    ReplyHandler handler = [batchNumber = ++_batchNumber](const Response<ClientActionsResponse>& response) {
        if (batchNumber == _batchNumber)
            HandleReply(response);
    };
    if (RecordClientActionsServerInterceptor) {
        RecordClientActionsServerInterceptor(batch, std::move(handler));
        return;
    }
    // Used when no factory is registered as a service; static, so it is built once and outlives
    // the call.
    static const NetworkRequestFactory fallback;
    const auto* factory = CommonServiceFactory::GetServiceIfExists<NetworkRequestFactory>();
    NetworkService::QueueNetworkRequest((factory ? *factory : fallback).RecordClientActions(batch, std::move(handler)));
}

// Sorts each action of the batch into done, kept or given up. Files are deleted only for the first
// and the last, so whatever is kept also survives a restart.
void ClientActionLog::HandleReply(const Response<ClientActionsResponse>& response)
{
    if (!_flushing)
        return; // shut down (or purged) meanwhile
    _flushing = false;
    std::vector<Entry> batch = std::move(_inFlight);
    _inFlight.clear();
    const auto* data = response.Data.get();
    // A plain networking error is not logged as an error here, since being offline is an expected
    // state for this log.
    if (response.Error && response.Error->ErrorCode != Errors::General::NetworkingError()->ErrorCode)
        Logger()->Error(
            "ClientActionLog: Server error flushing ClientActions: " + response.Error->Message.value_or(""));
    if (!data) {
        if (!response.Error)
            Logger()->Info("ClientActionLog: Failed to send ClientActions to server - null response");
        // The whole batch returns to the front in its old order. RetryableFailures is not raised,
        // so a lost connection never uses up an action's attempts.
        _queue.insert(_queue.begin(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
        _notBefore = Now() + RetryPeriodSeconds;
        return;
    }
    const bool retryable = data->RetryAfter.has_value();
    std::set<std::string> processed;
    if (data->Processed)
        processed.insert(data->Processed->begin(), data->Processed->end());
    // Holds pointers into the response, which stay valid only during this call. If an id is listed
    // twice, the first entry counts.
    std::map<std::string, const FailedClientActionInfo*> failed;
    if (data->FailedDetails)
        for (const auto& info : *data->FailedDetails)
            if (info && info->Id)
                failed.emplace(*info->Id, info.get());

    FailedClientActionsDomainEvent report;
    report.IsRetryable = retryable;
    std::vector<Entry> keep;
    for (auto& entry : batch) {
        const std::string& id = *entry.Action->Id;
        // Checked before the failures, so an id that the reply lists in both places counts as
        // processed.
        if (processed.contains(id)) {
            ++_numberOfSuccessfullySentActions;
            DeleteFile(id);
            continue;
        }
        auto f = failed.find(id);
        if (f == failed.end()) {
            keep.push_back(std::move(entry)); // unprocessed, or not mentioned at all
            continue;
        }
        Logger()->Error("Server failed to process client action: " + id + " (" + std::to_string(f->second->ErrorCode)
            + ") " + f->second->Message.value_or(""));
        // Without a RetryAfter the count is not touched and the action is given up at once. With
        // one, failures 1 to 4 put it back and the fifth reaches MaxRetryableAttempts and drops
        // it.
        if (retryable && ++entry.RetryableFailures < MaxRetryableAttempts) {
            keep.push_back(std::move(entry));
            continue;
        }
        report.FailedActions.push_back({id, f->second->ErrorCode, f->second->Message.value_or(""), entry.Action});
        DeleteFile(id);
    }
    // Placed ahead of actions recorded while the batch was away, which keeps the queue oldest
    // first for each user.
    _queue.insert(_queue.begin(), std::make_move_iterator(keep.begin()), std::make_move_iterator(keep.end()));
    if (retryable) {
        Logger()->Info("ClientActionLog: Server has asked for retry later on /clientactions");
        _notBefore = Now() + data->RetryAfter->TotalSeconds();
    }
    // Raised last, when the queue and the flags are settled, so a handler may call back into the
    // log.
    if (!report.FailedActions.empty())
        DomainEvents::Raise(report);
}

// Waiting drains are kept: once nothing is left to send, the next check in UpdateDrains completes
// them.
void ClientActionLog::PurgeStorage()
{
    // The batch on its way goes too: its reply is ignored and nothing of it is sent again. A reload under
    // way may have read files that are deleted here; it is dropped and the next frame reads again.
    _queue.clear();
    _inFlight.clear();
    _flushing = false;
    ++_batchNumber;
    // _serviced is still false during a load, so clearing _loading makes the next Update start a
    // new one, while the new generation discards the old result.
    if (_loading) {
        _loading = false;
        ++_generation;
    }
    std::error_code error;
    const fs::path folder(StorageFolder());
    if (!fs::is_directory(folder, error))
        return;
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        if (name.ends_with(FileExtension) || name.ends_with(std::string(FileExtension) + std::string(RejectedSuffix)))
            files.push_back(item.path());
    }
    for (const auto& file : files) {
        LocalStorage::DeleteObject(file.string());
        // Removing a file that is already gone is not an error, so this can follow DeleteObject
        // without a false warning.
        fs::remove(file, error);
        if (error)
            Logger()->Warn("Failed to delete " + file.string() + ": " + error.message());
    }
}

// From here Record and Update refuse to work until Initialize runs again; the raised counters drop
// a load or reply that still arrives.
void ClientActionLog::Shutdown()
{
    // Files stay for the next run.
    _queue.clear();
    _inFlight.clear();
    _flushing = false;
    _shutDown = true;
    _serviced = false;
    _loading = false;
    ++_generation;
    ++_batchNumber;
    // Dropped without calling their completions.
    _drains.clear();
    // Has to be undone here, because UpdateDrains, which otherwise lifts it, no longer runs after
    // a shut-down.
    if (_forcedOffline) {
        _forcedOffline = false;
        ConnectivitySwitches::ForceOffline = false;
    }
}

} // namespace ruvo

#pragma once

// ClientActionLog: the offline log of client actions that still have to reach the server (route
// "clientactions"). Every action that ClientActionManager executes is recorded here first: stamped
// with a strictly increasing time, stamped with the logged-in user who made it, written to its own
// file and queued. A per-frame driver (ClientActionsFlusher, on the runner's object) sends the queue
// in batches of at most ActionBatchLimit, one batch in flight at a time, oldest first; an action's
// file is deleted once the server has processed it or failed it for good. At start-up the files left
// by the previous run are reloaded (read on the storage worker) and queued again in Timestamp order,
// ahead of what was recorded meanwhile.
//
// Ownership: an action is sent only while its owner is the logged-in user, so a logout holds the
// actions made before it (on disk and in memory) until that user logs in again; they never travel
// under another user's session.
//
// Files ("<Id>.ca" in the persistent data folder) are written through LocalStorage (temporary file
// and rename, digest beside it) and hold: the magic "RCA1", the owner's user id (32-bit little
// endian), the action in its polymorphic wire form (a one-element list), and an HMAC-SHA256 over all
// of that under this installation's key (kept private to the user beside the session key). A file
// that is damaged, fails the check or does not decode is renamed to "<Id>.ca.rejected" with a
// warning and never sent.
//
// Replies: processed ids are done; unprocessed ones are sent again in the next frame; failed ones
// are retried after the server's RetryAfter when the reply carries one, at most MaxRetryableAttempts
// times, and otherwise (or once the bound is reached) dropped and reported with
// FailedClientActionsDomainEvent. A missing reply or an error leaves the batch queued; it is sent
// again after RetryPeriodSeconds. After the services' shut-down nothing more is sent.
//
// Static; main thread.

#include "core/common/messages/actions/ClientAction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "services/core/PrivateFile.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ruvo {

template<class T> class GenericHandler;
template<class T> class Response;
class ClientActionsRequest;
struct ClientActionsResponse;
struct UserLoggedOutEvent;
struct ShutDownEvent;

class ClientActionLog {
public:
    static constexpr std::size_t ActionBatchLimit = 20;
    static constexpr int MaxRetryableAttempts = 5;
    static constexpr double RetryPeriodSeconds = 1.0;
    static constexpr std::string_view FileExtension = ".ca";
    static constexpr std::string_view RejectedSuffix = ".rejected";
    static constexpr std::string_view KeyFileName = "ClientActions.key";

    using ReplyHandler = std::function<void(const Response<ClientActionsResponse>&)>;
    // When set, a batch goes to it instead of the server (tests, tools).
    static inline std::function<void(std::shared_ptr<ClientActionsRequest>, ReplyHandler)>
        RecordClientActionsServerInterceptor;

    ClientActionLog() = delete;

    // Forgets everything in memory, registers the handlers of a logout and of the services' shut-down,
    // puts the driver on the runner's object and schedules the reload of the stored actions.
    static void Initialize(engine::Handle<engine::Component> routineRunner);

    // Stamps, stores and queues the action for the logged-in user. False (nothing stored or queued)
    // when nobody is logged in, the log is shut down or the action's id cannot name a file.
    static bool Record(const std::shared_ptr<ClientAction>& action);
    // Takes back an action that is recorded but not yet sent (its executor failed): it leaves the queue
    // and its file is deleted. False when it is not queued or is already on its way to the server.
    static bool Withdraw(const std::string& id);

    // Waits (frame by frame) until the stored actions are loaded and everything queued for the
    // logged-in user is sent, or the timeout has passed; then calls the completion. After a timeout
    // the client goes offline (ConnectivitySwitches::ForceOffline; the log's own route still goes out)
    // until those actions are sent. Nothing is called after a shut-down.
    static void DrainPendingClientActions(double timeoutSeconds, std::function<void()> completion);

    // Deletes every stored action file (rejected ones included) and empties the queue, the batch in flight
    // included (its reply is ignored).
    static void PurgeStorage();
    static void Reset() { _numberOfSuccessfullySentActions = 0; }
    static void Shutdown();

    // One step of the driver: admits and sends what may be sent now.
    static void Update();

    static bool IsFlushing() { return _flushing; }
    static bool HasPendingClientActionsToFlush() { return !_inFlight.empty(); }
    static bool HasPendingClientActionsToSend() { return !_queue.empty() || !_inFlight.empty(); }
    static int NumberOfSuccessfullySentActions() { return _numberOfSuccessfullySentActions; }
    // The user each queued action belongs to (none for an unknown id).
    static std::optional<std::int32_t> OwnerOf(const std::string& id);

    static std::string StorageFolder();

    // The stored form of an action ("RCA1", the owner, the action's wire form, the HMAC-SHA256 of it all
    // under the key), and its reading: none for bytes that are short, fail the check or do not decode to
    // exactly one action.
    struct StoredAction {
        std::shared_ptr<ClientAction> Action;
        std::int32_t Owner = 0;
    };
    static std::optional<std::vector<std::uint8_t>> EncodeStoredAction(const std::shared_ptr<ClientAction>& action,
        std::int32_t owner, const PrivateFile::InstallKey& key, std::string& error);
    static std::optional<StoredAction> DecodeStoredAction(
        std::span<const std::uint8_t> bytes, const PrivateFile::InstallKey& key);

private:
    struct Entry {
        std::shared_ptr<ClientAction> Action;
        std::int32_t Owner = 0;
        int RetryableFailures = 0;
    };

    // Reads the stored actions on the storage worker; QueueStoredActions puts them ahead of the queue.
    static void LoadStoredActions();
    static void QueueStoredActions(std::vector<Entry> stored);
    static void Persist(const Entry& entry);
    static void DeleteFile(const std::string& id);
    static void Reject(const std::string& path, const std::string& reason);
    static std::optional<Entry> Decode(
        const std::vector<std::uint8_t>& bytes, const std::optional<PrivateFile::InstallKey>& key);
    static void Flush(std::int32_t owner);
    static void HandleReply(const Response<ClientActionsResponse>& response);
    static double Now();

    static inline engine::Handle<engine::Component> _routineRunner;
    static inline std::deque<Entry> _queue;
    static inline std::vector<Entry> _inFlight;
    static inline bool _flushing = false;
    static inline bool _serviced = false;
    static inline bool _loading = false;
    // Counts the starts and shut-downs, so that a load of an earlier start queues nothing.
    static inline std::uint64_t _generation = 0;
    // Counts the batches sent; a reply is handled only for the last one.
    static inline std::uint64_t _batchNumber = 0;
    static inline bool _shutDown = false;
    static inline double _sessionStart = 0;
    static inline double _notBefore = 0;
    static inline std::int64_t _previousTimestamp = 0;
    static inline int _numberOfSuccessfullySentActions = 0;
    struct Drain {
        double Deadline = 0;
        std::function<void()> Completion;
    };
    static bool HasSendableActions();
    static void UpdateDrains();
    static inline std::vector<Drain> _drains;
    static inline bool _forcedOffline = false;
    static inline std::shared_ptr<GenericHandler<UserLoggedOutEvent>> _onLoggedOut;
    static inline std::shared_ptr<GenericHandler<ShutDownEvent>> _onShutDown;
};

// The per-frame driver of the log; one on the runner's object.
class ClientActionsFlusher final : public engine::Component {
protected:
    void Update() override { ClientActionLog::Update(); }
};

// Actions that the server refused and that the log has dropped. IsRetryable: the reply asked to try
// again later (the log gave up after its retries).
struct FailedClientAction {
    std::string Id;
    std::int32_t ErrorCode = 0;
    std::string Message;
    std::shared_ptr<ClientAction> Action;
};
struct FailedClientActionsDomainEvent {
    bool IsRetryable = false;
    std::vector<FailedClientAction> FailedActions;
};

} // namespace ruvo

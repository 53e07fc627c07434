#pragma once

// The game API of the development server: the routes the client calls on its main road, served from
// the SQLite database with the client's own records and the classic rules.
//
// Every signed request is checked against the client's scheme (RequestSigningUtility: the
// deployment's signing secret followed by the session token, or the default token before login);
// a missing or wrong signature is refused with RequestMustBeSigned. A reply is signed the same way
// over its body, scrambled replies as sent. A request runs in one transaction; a state-changing
// request (any verb but GET) records its reply under its "c_nonce" with its caller, route and the
// SHA-256 of its body, for a day: a retry with that nonce from the same caller with the same route
// and body gets the recorded reply without being applied again, and anything else with that nonce
// is refused with EntityConflict (409). Recorded replies never hold a session token: a replayed
// login or account creation hands out a session again. Batches ("$batch", "$batchparallel") run
// their entries in order, each in a savepoint of the batch's transaction, each with its own result.
// One request costs at most a few password hashes (more: TooManyRequests); a database locked by
// another process past its busy wait is answered 503 with "Retry-After".
//
// Threads: HandleWithoutDatabase (heartbeat, the realtime events API) and Refuse run on the I/O
// thread that owns the realtime hub; Handle runs on the database thread, one request at a time, and
// hands the realtime events of a committed change to the hub's thread (onRealtimeThread).

#include "core/common/ILogger.h"
#include "devserver/Database.h"
#include "devserver/RealtimeHub.h"
#include "devserver/RequestReader.h"

#include <functional>
#include <memory>
#include <optional>

namespace ruvo::devserver {

class GameApi {
public:
    // Values of DeploymentSettings must be installed (the signing secret, the default session token and
    // the scramble mask); MissingDeploymentSetting otherwise.
    // Without `onRealtimeThread`, realtime events are published at once on the calling thread.
    GameApi(Database& database, RealtimeHub& realtime, std::shared_ptr<ILogger> log,
        std::function<void(std::function<void()>)> onRealtimeThread = {});
    ~GameApi();

    // The reply to the heartbeat or to the events API; none for every other request.
    std::optional<HttpResult> HandleWithoutDatabase(const ApiRequest& request);
    // The reply to a signed route or a batch.
    HttpResult Handle(const ApiRequest& request);

    // The reply to a request that could not be read (malformed, too large).
    HttpResult Refuse(const ReadFailure& failure);

    // Turns committed since the start (a turn replayed by its nonce is not counted again).
    std::uint64_t TurnsApplied() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace ruvo::devserver

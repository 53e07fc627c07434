#pragma once

// The game API of the development server: the routes the client calls on its main road, served from
// the SQLite database with the client's own records and the classic rules.
//
// Every signed request is checked against the client's scheme (RequestSigningUtility: the
// deployment's signing secret followed by the session token, or the default token before login);
// a missing or wrong signature is refused with RequestMustBeSigned. A reply is signed the same way
// over its body, scrambled replies as sent. A request runs in one transaction; a state-changing
// request (any verb but GET) records its reply under its "c_nonce", and a retry with that nonce gets
// the recorded reply without being applied again. Batches ("$batch", "$batchparallel") run their
// entries in order, each in a savepoint of the batch's transaction, each with its own result.
//
// Runs on the server's one I/O thread.

#include "core/common/ILogger.h"
#include "devserver/Database.h"
#include "devserver/RealtimeHub.h"
#include "devserver/RequestReader.h"

#include <memory>

namespace ruvo::devserver {

class GameApi {
public:
    // Values of DeploymentSettings must be installed (the signing secret, the default session token and
    // the scramble mask); MissingDeploymentSetting otherwise.
    GameApi(Database& database, RealtimeHub& realtime, std::shared_ptr<ILogger> log);
    ~GameApi();

    // The reply to one HTTP request (heartbeat, a signed route, a batch, or the events API).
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

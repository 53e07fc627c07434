#pragma once

// What went wrong between the client and its game server, said so that the person running the client
// can act on it: what failed and what to check (the server's address, its scheme, the trusted
// authority, the deployment settings). The network layer reports a problem once, however many requests
// run into it, and says once when the server answers again; the requests themselves go on as before
// (a lost connection is retried until the server is back, a reply that is not signed fails its call).
//
// Texts name the server's base URL and the request's route only: never a query, header or body.
// Main thread.

#include "platform/net/HttpTransport.h"

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

struct ConnectionProblem {
    enum class Kind {
        Refused,
        HostNotFound,
        TlsHandshake,
        UntrustedPeer,
        NoReply,
        Reset,
        TimedOut,
        Other,
        // A reply came, but not from the game server's API as this client is set up for it.
        NotAGameServer,
        BadSignature,
    };
    Kind What = Kind::Other;
    std::string Message;
};

namespace ConnectionDiagnosis {

// The problem of an exchange with the server at baseUrl: none for an exchange that got an HTTP reply
// (its status is the server's answer). A missing reply is one that did not come within timeoutSeconds.
std::optional<ConnectionProblem> OfExchange(
    std::string_view baseUrl, std::string_view route, const net::HttpReply* reply, double timeoutSeconds);

// A reply that came without the server's signature, or with one that does not hold for the request.
ConnectionProblem OfUnsignedReply(std::string_view baseUrl, std::string_view route, int status, bool carriesSignature);

// A warning, unless it is the problem reported last and not yet over (then a debug line).
void Report(const ConnectionProblem& problem);
// The server answered with a signed reply: a problem reported before is over (one info line), and the
// next problem is reported again.
void Answered(std::string_view baseUrl);

// Forgets the last problem (tests).
void Reset();

} // namespace ConnectionDiagnosis

} // namespace ruvo

/*
 * Turns the outcome of one exchange with the game server into a problem kind plus a sentence for
 * the log, and keeps a lasting problem from filling the log. OfExchange and OfUnsignedReply work
 * from their arguments alone and log nothing; their result is meant for Report. Report, Answered
 * and Reset share one remembered kind: Report sets it, the other two clear it. No lock guards that
 * kind, so these calls belong on one thread.
 */
#include "services/network/ConnectionDiagnosis.h"

#include "core/common/LogManager.h"

#include <cmath>

namespace ruvo::ConnectionDiagnosis {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("NetworkService");
}

// The problem reported last, while it lasts.
std::optional<ConnectionProblem::Kind>& Last()
{
    // Empty at first, so the first problem differs from it and becomes a warning. Callers change
    // it through the returned reference.
    static std::optional<ConnectionProblem::Kind> last;
    return last;
}

constexpr std::string_view WhereToSetIt = "--server (or RUVO_SERVER_URL)";

std::string Server(std::string_view baseUrl)
{
    // An empty address would leave a hole in the sentence, so a placeholder stands in for it.
    return baseUrl.empty() ? std::string("(no server configured)") : std::string(baseUrl);
}

std::string Detail(const net::HttpReply& reply)
{
    // The leading space and the parentheses are part of the result, so an empty error text leaves
    // no trace: "broke" is then followed directly by "; retrying".
    return reply.ErrorText.empty() ? std::string() : " (" + reply.ErrorText + ")";
}

} // namespace

std::optional<ConnectionProblem> OfExchange(
    std::string_view baseUrl, std::string_view route, const net::HttpReply* reply, double timeoutSeconds)
{
    using Kind = ConnectionProblem::Kind;
    const std::string server = Server(baseUrl);
    // A std::string copy, because joining a string and a string_view with + does not compile
    // before C++26.
    const std::string where(WhereToSetIt);
    // Must come first, as everything below dereferences the reply. The time-out is rounded to
    // whole seconds, halves away from zero: 2.5 reads "3 s".
    if (!reply) {
        return ConnectionProblem {Kind::TimedOut,
            "The game server at " + server + " did not answer " + std::string(route) + " within "
                + std::to_string(static_cast<long>(std::lround(timeoutSeconds)))
                + " s: it is slow or the network is; retrying"};
    }
    if (!reply->NetworkError)
        return std::nullopt;
    const bool plainHttp = baseUrl.starts_with("http://");
    switch (reply->Failure) {
    case net::NetworkFailure::Refused:
        // The transport's own error text is left out here, since the sentence already names the
        // cause.
        return ConnectionProblem {Kind::Refused,
            "Cannot reach the game server at " + server
                + ": nothing answers on that port (connection refused). Check that the server is running and that "
                + where + " names its address and port; retrying until it answers"};
    case net::NetworkFailure::HostNotFound:
        return ConnectionProblem {Kind::HostNotFound,
            "Cannot reach the game server at " + server + ": its host name does not resolve" + Detail(*reply)
                + ". Check the host in " + where + "; retrying"};
    case net::NetworkFailure::TlsHandshake:
        return ConnectionProblem {Kind::TlsHandshake,
            "The game server at " + server + " did not complete a TLS handshake" + Detail(*reply)
                + ": a server that speaks plain HTTP on that port does this. Check the scheme and port in " + where
                + "; retrying"};
    case net::NetworkFailure::UntrustedPeer:
        return ConnectionProblem {Kind::UntrustedPeer,
            "The certificate of the game server at " + server + " is not trusted" + Detail(*reply)
                + ". For a development server, trust its certificate authority with --trust-ca DATA/ca.pem; "
                  "retrying"};
    case net::NetworkFailure::NoReply:
        // The scheme changes only the advice. Both texts have the kind NoReply, so Report takes
        // them for the same problem.
        if (plainHttp)
            return ConnectionProblem {Kind::NoReply,
                "The game server at " + server
                    + " closed the connection without an answer: an HTTPS server does this to a plain HTTP "
                      "request. Use https:// in "
                    + where + "; retrying"};
        return ConnectionProblem {Kind::NoReply,
            "The game server at " + server + " closed the connection without an answer" + Detail(*reply)
                + "; retrying"};
    case net::NetworkFailure::Reset:
        return ConnectionProblem {
            Kind::Reset, "The connection to the game server at " + server + " broke" + Detail(*reply) + "; retrying"};
    // Shares its kind with the missing reply above, so one following the other is not warned about
    // again.
    case net::NetworkFailure::TimedOut:
        return ConnectionProblem {
            Kind::TimedOut, "The game server at " + server + " did not answer in time" + Detail(*reply) + "; retrying"};
    // A reply flagged as a network error without a known cause is still reported, through the
    // general text below.
    case net::NetworkFailure::None:
    case net::NetworkFailure::Other:
        break;
    }
    return ConnectionProblem {
        Kind::Other, "The exchange with the game server at " + server + " failed" + Detail(*reply) + "; retrying"};
}

ConnectionProblem OfUnsignedReply(std::string_view baseUrl, std::string_view route, int status, bool carriesSignature)
{
    // The slash is added here: a base URL ending in one, or a route starting with one, would show
    // it doubled.
    const std::string request = Server(baseUrl) + "/" + std::string(route);
    const std::string where(WhereToSetIt);
    if (!carriesSignature)
        return {ConnectionProblem::Kind::NotAGameServer,
            "The reply to " + request + " (HTTP " + std::to_string(status)
                + ") carries no game-server signature: that address is not the game server's API. Check that " + where
                + " is the server's base URL, without a path of its own"};
    return {ConnectionProblem::Kind::BadSignature,
        "The reply to " + request + " (HTTP " + std::to_string(status)
            + ") is not signed as this client expects: the request reached another place or a server with other "
              "settings. Check that "
            + where
            + " is the server's base URL, without a path of its own, and that RUVO_SIGNING_SECRET and "
              "RUVO_DEFAULT_SESSION_TOKEN are the server's"};
}

void Report(const ConnectionProblem& problem)
{
    // Only the kind is compared, not the text: the same failure on another route stays at debug
    // level. Only the latest kind is kept, so Refused, NoReply, Refused gives three warnings.
    if (Last() == problem.What) {
        Log()->Debug(problem.Message);
        return;
    }
    Last() = problem.What;
    Log()->Warn(problem.Message);
}

void Answered(std::string_view baseUrl)
{
    // Silent when no problem is remembered, so it can be called after every good reply.
    if (!Last())
        return;
    Last().reset();
    Log()->Info("The game server at " + Server(baseUrl) + " answers again");
}

void Reset()
{
    Last().reset();
}

} // namespace ruvo::ConnectionDiagnosis

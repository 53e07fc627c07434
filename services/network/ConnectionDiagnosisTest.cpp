/*
 * Pins down the wording of the connection problems and the rule that a lasting problem is warned
 * about once. The first test hands made-up replies to the two message builders, without any
 * network, and compares whole sentences, so a change of wording there needs the same change here.
 * The second drives Report and Answered in sequence and counts the captured log lines. The
 * remembered problem is shared by the whole process, which is why that test resets it at both
 * ends.
 */
#include "services/network/ConnectionDiagnosis.h"

#include "testing/CapturedLog.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

// Sets just the three members that OfExchange reads; the status keeps its default, as no HTTP
// answer came.
net::HttpReply Failed(net::NetworkFailure failure, std::string text)
{
    net::HttpReply reply;
    reply.NetworkError = true;
    reply.Failure = failure;
    reply.ErrorText = std::move(text);
    return reply;
}

TEST(ConnectionDiagnosis, SaysWhatFailedAndWhatToCheckForEachKindOfFailure)
{
    using Kind = ConnectionProblem::Kind;
    using net::NetworkFailure;
    struct Case {
        const char* BaseUrl;
        // Optional, so that a row can stand for an exchange without any reply; the loop turns an
        // empty one into a null pointer.
        std::optional<net::HttpReply> Reply; // none: no answer in time
        Kind What;
        const char* Message;
    };
    // The two NoReply rows have the same failure and error text and differ in the scheme alone,
    // which must switch the advice to https. The last row combines an empty base URL with a
    // failure of no particular kind, covering the placeholder and the general sentence.
    const std::vector<Case> cases {
        {"https://127.0.0.1:9", Failed(NetworkFailure::Refused, "Failed to connect to 127.0.0.1 port 9"), Kind::Refused,
            "Cannot reach the game server at https://127.0.0.1:9: nothing answers on that port (connection refused). "
            "Check that the server is running and that --server (or RUVO_SERVER_URL) names its address and port; "
            "retrying until it answers"},
        {"https://game.invalid", Failed(NetworkFailure::HostNotFound, "Could not resolve host: game.invalid"),
            Kind::HostNotFound,
            "Cannot reach the game server at https://game.invalid: its host name does not resolve (Could not "
            "resolve host: game.invalid). Check the host in --server (or RUVO_SERVER_URL); retrying"},
        {"https://127.0.0.1:4000", Failed(NetworkFailure::TlsHandshake, "wrong version number"), Kind::TlsHandshake,
            "The game server at https://127.0.0.1:4000 did not complete a TLS handshake (wrong version number): a "
            "server that speaks plain HTTP on that port does this. Check the scheme and port in --server (or "
            "RUVO_SERVER_URL); retrying"},
        {"http://127.0.0.1:4000", Failed(NetworkFailure::NoReply, "Empty reply from server"), Kind::NoReply,
            "The game server at http://127.0.0.1:4000 closed the connection without an answer: an HTTPS server does "
            "this to a plain HTTP request. Use https:// in --server (or RUVO_SERVER_URL); retrying"},
        {"https://127.0.0.1:4000", Failed(NetworkFailure::NoReply, "Empty reply from server"), Kind::NoReply,
            "The game server at https://127.0.0.1:4000 closed the connection without an answer (Empty reply from "
            "server); retrying"},
        {"https://127.0.0.1:4000", Failed(NetworkFailure::UntrustedPeer, "unable to get local issuer certificate"),
            Kind::UntrustedPeer,
            "The certificate of the game server at https://127.0.0.1:4000 is not trusted (unable to get local issuer "
            "certificate). For a development server, trust its certificate authority with --trust-ca DATA/ca.pem; "
            "retrying"},
        {"https://127.0.0.1:4000", Failed(NetworkFailure::Reset, "Connection reset by peer"), Kind::Reset,
            "The connection to the game server at https://127.0.0.1:4000 broke (Connection reset by peer); retrying"},
        {"https://127.0.0.1:4000", std::nullopt, Kind::TimedOut,
            "The game server at https://127.0.0.1:4000 did not answer users within 40 s: it is slow or the network "
            "is; retrying"},
        {"", Failed(NetworkFailure::Other, "URL using bad/illegal format or missing URL"), Kind::Other,
            "The exchange with the game server at (no server configured) failed (URL using bad/illegal format or "
            "missing URL); retrying"},
    };
    for (const auto& c : cases) {
        // Names the row in the output of a failing check, since every row runs through the same
        // lines.
        SCOPED_TRACE(c.Message);
        // The 40 seconds show up only in the row without a reply, as "within 40 s"; rows with a
        // reply ignore them.
        const auto problem = ConnectionDiagnosis::OfExchange(c.BaseUrl, "users", c.Reply ? &*c.Reply : nullptr, 40);
        // An assertion rather than an expectation: the lines below dereference the result, which
        // must not happen when it is empty.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->What, c.What);
        EXPECT_EQ(problem->Message, c.Message);
    }

    // A reply is the server's answer, whatever its status: not a connection problem.
    net::HttpReply answered;
    // Only the status is set. The result hangs on NetworkError being false by default, not on the
    // number 500.
    answered.StatusCode = 500;
    EXPECT_FALSE(ConnectionDiagnosis::OfExchange("https://127.0.0.1:4000", "users", &answered, 40));

    // A reply that does not come from the game server's API as the client is set up for it.
    EXPECT_EQ(ConnectionDiagnosis::OfUnsignedReply("https://127.0.0.1:4000/api", "users", 404, false).Message,
        "The reply to https://127.0.0.1:4000/api/users (HTTP 404) carries no game-server signature: that address is "
        "not the game server's API. Check that --server (or RUVO_SERVER_URL) is the server's base URL, without a "
        "path of its own");
    // The signature flag is what selects this text instead of the one above; the status is merely
    // quoted in it.
    EXPECT_EQ(ConnectionDiagnosis::OfUnsignedReply("https://127.0.0.1:4000/wrong", "users", 400, true).Message,
        "The reply to https://127.0.0.1:4000/wrong/users (HTTP 400) is not signed as this client expects: the "
        "request reached another place or a server with other settings. Check that --server (or RUVO_SERVER_URL) "
        "is the server's base URL, without a path of its own, and that RUVO_SIGNING_SECRET and "
        "RUVO_DEFAULT_SESSION_TOKEN are the server's");
}

TEST(ConnectionDiagnosis, SaysAProblemOnceUntilTheServerAnswersAgain)
{
    testing::CapturedLog log;
    // A kind left over from an earlier test in this process could turn the first warning below
    // into a debug line.
    ConnectionDiagnosis::Reset();
    const auto refused = Failed(net::NetworkFailure::Refused, "refused");
    const auto noReply = Failed(net::NetworkFailure::NoReply, "nothing");
    for (int i = 0; i < 3; ++i)
        ConnectionDiagnosis::Report(*ConnectionDiagnosis::OfExchange("https://127.0.0.1:9", "users", &refused, 40));
    // Of the three equal reports, the first is the warning and the other two go to debug: 1 + 2 =
    // 3, so none is lost.
    EXPECT_EQ(log.Count(LogLevel::Warn, "Cannot reach the game server"), 1U);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Cannot reach the game server"), 2U);

    // Another problem is news; the server answering ends the problem, and the next is said again.
    ConnectionDiagnosis::Report(*ConnectionDiagnosis::OfExchange("https://127.0.0.1:9", "users", &noReply, 40));
    // Warned about although the refusal was never declared over, because the kind differs from the
    // remembered one.
    EXPECT_EQ(log.Count(LogLevel::Warn, "closed the connection without an answer"), 1U);
    ConnectionDiagnosis::Answered("https://127.0.0.1:9");
    ConnectionDiagnosis::Answered("https://127.0.0.1:9");
    // Two calls, one line: the first clears the remembered problem and the second finds nothing to
    // end.
    EXPECT_EQ(log.Count(LogLevel::Info, "The game server at https://127.0.0.1:9 answers again"), 1U);
    ConnectionDiagnosis::Report(*ConnectionDiagnosis::OfExchange("https://127.0.0.1:9", "users", &refused, 40));
    // The count runs over the whole test: one warning from the loop and one from the report just
    // made. Without Answered in between it would also be 2, as NoReply had replaced Refused.
    EXPECT_EQ(log.Count(LogLevel::Warn, "Cannot reach the game server"), 2U);
    // Leaves no remembered kind behind for tests that run later in the same process.
    ConnectionDiagnosis::Reset();
}

} // namespace
} // namespace ruvo

#pragma once

// The seam between the client's request execution and an HTTP client: "send this HTTP request and
// tell me on the main thread how it went". The network service builds an HttpRequestMessage, hands
// it to the IHttpTransport registered in the service locator and waits for the completion.
//
// Contract of every implementation:
// - Send never calls the completion inside Send itself; the completion runs later, on the main
//   thread (from the implementation's own per-frame pump), exactly once per call, unless the call
//   was aborted first, in which case it never runs.
// - A transport failure (no connection, reset, TLS failure) is a reply with NetworkError set and
//   StatusCode 0 when no status line had arrived; an HTTP status, any status, is not a failure.
// - The transport follows no redirects of its own choosing, never retries, and keeps no cookies: the
//   network service decides about retries.
// - Every call ends: an implementation that cannot reach the server reports a NetworkError; inactivity
//   time-outs are applied by the caller through BytesSent/BytesReceived and Abort.
//
// Main thread only, except where a method says otherwise.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::net {

using HttpHeaderList = std::vector<std::pair<std::string, std::string>>;

// The value of the first header of that name, compared without regard to ASCII case.
inline std::optional<std::string> FindHeader(const HttpHeaderList& headers, std::string_view name)
{
    for (const auto& [key, value] : headers) {
        if (key.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < key.size() && same; ++i) {
            auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            same = lower(key[i]) == lower(name[i]);
        }
        if (same)
            return value;
    }
    return std::nullopt;
}

struct HttpRequestMessage {
    // Upper-case verb: "GET", "HEAD", "POST", "PUT", "DELETE", "PATCH".
    std::string Method;
    // Absolute URL, query string included, already escaped.
    std::string Url;
    // In sending order; names and values are not empty.
    HttpHeaderList Headers;
    // The raw upload body; none sends no body.
    std::optional<std::vector<std::uint8_t>> Body;
    // Whether the "Expect: 100-continue" handshake is used for the body.
    bool ExpectContinue = false;
};

// What kind of failure a NetworkError was, so that the client can say what to check.
enum class NetworkFailure {
    None,
    Refused, // nothing listens at the address and port
    HostNotFound, // the host name does not resolve
    TlsHandshake, // the peer did not complete a TLS handshake (it may speak plain HTTP)
    UntrustedPeer, // the peer's certificate did not verify against the trusted authorities
    NoReply, // the peer closed the connection without an answer (a TLS server does so to plain HTTP)
    Reset, // the connection broke while sending or receiving
    TimedOut, // the transport's own time-out
    Other,
};

struct HttpReply {
    // 0 when no status line arrived.
    int StatusCode = 0;
    HttpHeaderList Headers;
    std::vector<std::uint8_t> Body;
    // The exchange failed below HTTP (connect, reset, TLS, aborted by the peer).
    bool NetworkError = false;
    // Set with NetworkError; Other where the transport cannot tell.
    NetworkFailure Failure = NetworkFailure::None;
    // What failed, for logs; never holds request data.
    std::string ErrorText;
    std::int64_t BytesSent = 0;

    std::optional<std::string> Header(std::string_view name) const { return FindHeader(Headers, name); }
};

// One exchange in flight.
class IHttpCall {
public:
    virtual ~IHttpCall() = default;
    // Stops the exchange; its completion will not run. Harmless after the completion ran.
    virtual void Abort() = 0;
    virtual bool IsDone() const = 0;
    // Progress counters for inactivity checks; they only grow.
    virtual std::int64_t BytesSent() const = 0;
    virtual std::int64_t BytesReceived() const = 0;
};

class IHttpTransport {
public:
    using Completion = std::function<void(HttpReply reply)>;

    virtual ~IHttpTransport() = default;
    // Starts the exchange and returns its handle (never null).
    virtual std::shared_ptr<IHttpCall> Send(HttpRequestMessage request, Completion onDone) = 0;
};

} // namespace ruvo::net

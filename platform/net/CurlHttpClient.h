#pragma once

// CurlHttpClient: the HTTP client of the process, over libcurl's multi interface.
//
// Owns: one multi handle and the exchanges in flight (each an easy handle with its request headers,
// its upload body and its receive buffer).
//
// Thread: main thread only. Nothing blocks it: Send only registers the exchange, and Poll, called once
// per frame, moves every exchange as far as its sockets allow and runs the completions of the ones that
// ended. Poll may wait for socket activity when asked to (tests do, to avoid busy frames); the frame
// loop calls it without a wait.
//
// Guarantees, beyond the IHttpTransport contract:
// - TLS peers are verified (certificate chain and host name) against the system's trust store, or
//   against the PEM bundle of the options instead when one is given; only http and https URLs are fetched.
// - Request header names and values holding CR, LF or NUL, an empty name, or a verb outside the six
//   the client uses are refused: the exchange ends with a NetworkError and nothing is sent.
// - A reply body larger than MaxReplyBytes is refused (the exchange ends with a reply-too-large
//   failure) before the client allocates for it, whatever length the server announces.
// - Bodies go either into the reply (Send) or into a receive buffer that the caller owns (Start): the
//   client hands it each chunk as it arrives and never frees it.

#include "platform/engine/World.h"
#include "platform/net/HttpTransport.h"
#include "platform/net/ReceiveBuffer.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::net {

struct CurlHttpClientOptions {
    // Trust anchors in PEM form used in place of the system's trust store (a test's own CA); none: the
    // system's store.
    std::optional<std::string> TrustedCertificatesPem;
    // The largest reply body accepted.
    std::size_t MaxReplyBytes = 32U * 1024U * 1024U;
};

// Text of HttpReply::ErrorText for a refused reply, so that the caller can tell it from a lost
// connection (which is worth a retry; a reply that is too large is not).
inline constexpr std::string_view ReplyTooLargeError = "reply body exceeds the size limit";
inline bool IsReplyTooLarge(const HttpReply& reply)
{
    return reply.NetworkError && reply.ErrorText == ReplyTooLargeError;
}

// Whether a header can be sent as given: a non-empty name of visible ASCII without ':', and a value
// without CR, LF or NUL.
bool IsSafeHeader(std::string_view name, std::string_view value);

class CurlHttpCall;
// The inner state of one exchange (CurlHttpClient.cpp).
struct CurlHttpCallState;

class CurlHttpClient final : public IHttpTransport {
public:
    explicit CurlHttpClient(CurlHttpClientOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // The reply body arrives in HttpReply::Body.
    std::shared_ptr<IHttpCall> Send(HttpRequestMessage request, Completion onDone) override;
    // The reply body goes to `receiver` chunk by chunk (HttpReply::Body stays empty); the client keeps
    // only a weak hold on it, so the caller decides its life (a pooled buffer goes back to its pool
    // when the caller is done, not when the exchange is).
    std::shared_ptr<CurlHttpCall> Start(
        HttpRequestMessage request, std::weak_ptr<IReceiveBuffer> receiver, Completion onDone);

    // Drives every exchange and runs the completions of those that ended, in the order they ended.
    // Waits up to `waitForActivity` for socket activity first when there is any exchange.
    void Poll(std::chrono::milliseconds waitForActivity = std::chrono::milliseconds(0));

    std::size_t ActiveCount() const;
    // Waits up to `wait` for socket activity of any exchange, without driving the exchanges or
    // running completions (the next Poll does); returns at once when there is none. For a loop
    // that sleeps until there is something to read (a benchmark's idle time between frames).
    void WaitForActivity(std::chrono::milliseconds wait);

    // Polls in the Input phase of every frame of the world while the hook lives, so that completions
    // reach their routines in the same frame. Also makes itself the world's idle waiter while it lives,
    // so that a frame loop without a display that waits between frames (World::MaxIdleFrameWait) wakes
    // as soon as a socket of an exchange is ready.
    [[nodiscard]] engine::PhaseHook PollEachFrame(engine::World& world);

private:
    friend class CurlHttpCall;
    struct Impl;
    std::shared_ptr<CurlHttpCall> Begin(
        std::shared_ptr<CurlHttpCallState> state, HttpRequestMessage request, Completion onDone);
    std::shared_ptr<Impl> _impl;
};

// One exchange of CurlHttpClient. The reply's status and headers can be read while it runs (they are
// there as soon as they arrived), which an inactivity watch or a download screen uses.
class CurlHttpCall final : public IHttpCall {
public:
    ~CurlHttpCall() override;

    void Abort() override;
    bool IsDone() const override;
    std::int64_t BytesSent() const override;
    std::int64_t BytesReceived() const override;

    // 0 until a status line arrived.
    int StatusCode() const;
    std::optional<std::string> ResponseHeader(std::string_view name) const;
    // Body bytes received over the announced length, 0 to 1; 0 while the length is unknown, 1 once done.
    float DownloadProgress() const;

private:
    friend class CurlHttpClient;
    explicit CurlHttpCall(std::shared_ptr<CurlHttpCallState> state);
    std::shared_ptr<CurlHttpCallState> _state;
};

} // namespace ruvo::net

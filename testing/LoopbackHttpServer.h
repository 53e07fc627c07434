#pragma once

// An HTTP/1.1 server on 127.0.0.1 for tests that drive a real HTTP client over real sockets, plain or
// over TLS (with the throwaway certificates of TestCertificates). It records every request (method,
// target, headers in the order they came, body) and answers each with what the test's handler
// returns: a complete reply, a reply that stalls after its headers and part of its body, or a closed
// connection, and the faults of a bad network or server (a reset or a clean close in the middle of the
// body, a body that trickles, silence, a chunked body). Over TLS it presents a valid certificate for
// 127.0.0.1, or one for another host, or an expired one. It answers "Expect: 100-continue" with an
// interim 100 before reading the body.
//
// The server runs on its own thread; the handler runs there too. Destruction stops it at once: every
// connection is closed (a stalled one included) and the thread is joined, so a test always ends.

#include "platform/net/HttpTransport.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::testing {

class LoopbackHttpServer {
public:
    enum class Security { Plain, Tls };
    // The certificate a TLS server presents; all are issued by the test CA.
    enum class Certificate { Valid, OtherHost, Expired };

    struct Request {
        std::string Method;
        std::string Target; // path and query, as sent
        net::HttpHeaderList Headers;
        std::vector<std::uint8_t> Body;

        std::optional<std::string> Header(std::string_view name) const { return net::FindHeader(Headers, name); }
        std::string Path() const { return Target.substr(0, Target.find('?')); }
        std::string Query() const
        {
            const auto mark = Target.find('?');
            return mark == std::string::npos ? std::string() : Target.substr(mark + 1);
        }
    };

    struct Reply {
        enum class Kind {
            Complete,
            // Sends the status line, the headers (with the full body's Content-Length) and the first
            // StallAfterBodyBytes of the body, then stays silent until the server stops.
            Stall,
            // Closes the connection without answering.
            Close,
            // Sends the head and the first StallAfterBodyBytes of the body, then resets the connection.
            Reset,
            // Sends the head and the first StallAfterBodyBytes of the body, then closes the connection.
            Truncate,
            // Sends the head, then the body one byte every TrickleInterval.
            Trickle,
            // Reads the request and never answers.
            Silent,
            // Sends the body with chunked transfer coding in chunks of ChunkBytes (no Content-Length).
            Chunked,
        };
        int Status = 200;
        net::HttpHeaderList Headers;
        std::vector<std::uint8_t> Body;
        Kind Behaviour = Kind::Complete;
        std::size_t StallAfterBodyBytes = 0;
        std::chrono::milliseconds TrickleInterval {20};
        std::size_t ChunkBytes = 3;
    };

    using Handler = std::function<Reply(const Request& request)>;

    LoopbackHttpServer(Security security, Handler handler, Certificate certificate = Certificate::Valid);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT", without a trailing slash.
    std::string BaseUrl() const;
    std::vector<Request> Requests() const;
    std::size_t RequestCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace ruvo::testing

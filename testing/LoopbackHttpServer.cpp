/*
 * Runs an HTTP/1.1 server on the loopback address, plain or with TLS, and answers each request the
 * way the test's handler chooses, including broken ways such as a reset, a stall or a body cut
 * short. AcceptLoop starts one Connection coroutine per client; that does the TLS handshake if
 * needed and then runs Serve, which reads requests and writes replies until the connection ends.
 * Requests are recorded under a mutex, so a test can read them from its own thread while the
 * server works. The destructor stops the I/O context and then joins the thread.
 */
#include "testing/LoopbackHttpServer.h"

#include "testing/LoopbackListen.h"
#include "testing/TestCertificates.h"

#include "platform/net/AsioCoroutines.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <thread>

namespace ruvo::testing {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

std::string ReasonOf(int status)
{
    const auto reason = http::obsolete_reason(static_cast<http::status>(status));
    return reason.empty() ? std::string("Status") : std::string(reason);
}

// Adds the body framing that the handler left out: status 200 with a five-byte body and no headers
// gives "Content-Length: 5". A Content-Length set by the handler is kept as it is, so a test can
// announce a length that differs from the body.
std::string HeadOf(const LoopbackHttpServer::Reply& reply)
{
    std::string head = "HTTP/1.1 " + std::to_string(reply.Status) + " " + ReasonOf(reply.Status) + "\r\n";
    bool hasLength = false;
    for (const auto& [name, value] : reply.Headers) {
        hasLength = hasLength || boost::beast::iequals(name, "Content-Length");
        head += name + ": " + value + "\r\n";
    }
    if (reply.Behaviour == LoopbackHttpServer::Reply::Kind::Chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (!hasLength)
        head += "Content-Length: " + std::to_string(reply.Body.size()) + "\r\n";
    head += "\r\n";
    return head;
}

} // namespace

// Io is declared before Acceptor because members are built in that order and the acceptor needs
// it. Mutex guards Recorded.
struct LoopbackHttpServer::Impl {
    Security Mode;
    Handler OnRequest;
    asio::io_context Io;
    asio::ssl::context Tls {asio::ssl::context::tls_server};
    tcp::acceptor Acceptor {Io};
    std::thread Thread;
    mutable std::mutex Mutex;
    std::vector<Request> Recorded;

    // A template, so that one body of code serves both the plain socket and the TLS stream. Each
    // pass of the loop handles one request; continue keeps the connection for the next one, and
    // co_return ends it, since the stream belongs to Connection.
    template<class Stream> asio::awaitable<void> Serve(Stream& stream)
    {
        // Lives outside the loop because a read can take in the first bytes of the next request,
        // which the next pass must still find.
        boost::beast::flat_buffer buffer;
        for (;;) {
            // A parser reads a single message, so each pass needs a new one.
            http::request_parser<http::vector_body<std::uint8_t>> parser;
            // 64 MiB; a larger body makes the read throw, which ends the connection.
            parser.body_limit(64U * 1024U * 1024U);
            co_await http::async_read_header(stream, buffer, parser, asio::use_awaitable);
            // The header is read apart from the body for this case: a client that sent the
            // expectation may hold its body back until the interim reply arrives.
            if (boost::beast::iequals(parser.get()[http::field::expect], "100-continue")) {
                static constexpr std::string_view interim = "HTTP/1.1 100 Continue\r\n\r\n";
                co_await asio::async_write(stream, asio::buffer(interim.data(), interim.size()), asio::use_awaitable);
            }
            co_await http::async_read(stream, buffer, parser, asio::use_awaitable);

            Request request;
            const auto& message = parser.get();
            request.Method = std::string(message.method_string());
            request.Target = std::string(message.target());
            for (const auto& field : message)
                request.Headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
            request.Body = message.body();
            {
                // Recorded before the handler runs, so a client that has its reply can count on
                // the request being listed. The lock ends with this block, which lets the handler
                // call Requests() without deadlock.
                std::lock_guard lock(Mutex);
                Recorded.push_back(request);
            }
            Reply reply = OnRequest(request);

            if (reply.Behaviour == Reply::Kind::Close)
                co_return;
            if (reply.Behaviour == Reply::Kind::Silent) {
                // Holds the connection open without sending a byte. The destructor stops Io, so
                // this wait does not delay the end of a test.
                asio::steady_timer silence(Io, std::chrono::hours(24));
                co_await silence.async_wait(asio::use_awaitable);
                co_return;
            }
            const std::string head = HeadOf(reply);
            if (reply.Behaviour == Reply::Kind::Complete) {
                // Head and body in one write, as a server sends a small reply: two writes would reach
                // the client as two segments, and it could read the head a poll before the body.
                const std::array<asio::const_buffer, 2> whole {asio::buffer(head), asio::buffer(reply.Body)};
                co_await asio::async_write(stream, whole, asio::use_awaitable);
                if (!message.keep_alive())
                    co_return;
                continue;
            }
            co_await asio::async_write(stream, asio::buffer(head), asio::use_awaitable);
            if (reply.Behaviour == Reply::Kind::Reset || reply.Behaviour == Reply::Kind::Truncate) {
                // The head has already announced the full length unless the handler set its own.
                // With a body of 100 bytes and StallAfterBodyBytes at 40, the client is promised
                // 100, gets 40 and then sees the connection end.
                const std::size_t part = std::min(reply.StallAfterBodyBytes, reply.Body.size());
                if (part > 0)
                    co_await asio::async_write(stream, asio::buffer(reply.Body.data(), part), asio::use_awaitable);
                // The socket beneath any TLS layer is closed directly, so a TLS client gets no
                // closing alert, just the end of the TCP connection.
                auto& socket = boost::beast::get_lowest_layer(stream);
                if (reply.Behaviour == Reply::Kind::Reset)
                    socket.set_option(asio::socket_base::linger(true, 0)); // the close sends a reset
                else
                    socket.shutdown(tcp::socket::shutdown_send);
                socket.close();
                co_return;
            }
            if (reply.Behaviour == Reply::Kind::Trickle) {
                // The pause comes before each byte, the first included: ten bytes at 50 ms take at
                // least 500 ms after the head.
                for (std::size_t i = 0; i < reply.Body.size(); ++i) {
                    asio::steady_timer pause(Io, reply.TrickleInterval);
                    co_await pause.async_wait(asio::use_awaitable);
                    co_await asio::async_write(stream, asio::buffer(&reply.Body[i], 1), asio::use_awaitable);
                }
                co_return;
            }
            if (reply.Behaviour == Reply::Kind::Chunked) {
                // At least one, because a step of zero would never move the loop forward. A body
                // of 10 bytes with a step of 4 goes out as chunks of 4, 4 and 2.
                const std::size_t step = std::max<std::size_t>(reply.ChunkBytes, 1);
                for (std::size_t at = 0; at < reply.Body.size(); at += step) {
                    const std::size_t size = std::min(step, reply.Body.size() - at);
                    char sizeLine[32];
                    // Chunk sizes are hexadecimal on the wire: 26 bytes are announced as "1a".
                    const int length = std::snprintf(sizeLine, sizeof sizeLine, "%zx\r\n", size);
                    co_await asio::async_write(
                        stream, asio::buffer(sizeLine, static_cast<std::size_t>(length)), asio::use_awaitable);
                    co_await asio::async_write(stream, asio::buffer(&reply.Body[at], size), asio::use_awaitable);
                    co_await asio::async_write(stream, asio::buffer("\r\n", 2), asio::use_awaitable);
                }
                // The zero-size chunk marks the end of the body; for an empty body it is the only
                // one sent.
                co_await asio::async_write(stream, asio::buffer("0\r\n\r\n", 5), asio::use_awaitable);
                if (!message.keep_alive())
                    co_return;
                continue;
            }
            if (reply.Behaviour == Reply::Kind::Stall) {
                // Starts like the truncated reply, but the connection then stays open, so the
                // client sees no end and has to rely on its own timeout.
                const std::size_t part = std::min(reply.StallAfterBodyBytes, reply.Body.size());
                if (part > 0)
                    co_await asio::async_write(stream, asio::buffer(reply.Body.data(), part), asio::use_awaitable);
                asio::steady_timer silence(Io, std::chrono::hours(24));
                co_await silence.async_wait(asio::use_awaitable);
                co_return;
            }
            // The remaining case sends the body in a write of its own after the head, unlike the
            // single write of Complete.
            if (!reply.Body.empty())
                co_await asio::async_write(stream, asio::buffer(reply.Body), asio::use_awaitable);
            if (!message.keep_alive())
                co_return;
        }
    }

    // Takes the socket by value, so the coroutine owns it and the connection closes when the
    // coroutine ends. An exception thrown by the test's handler also ends up in the catch below:
    // the client then gets no reply, only a closed connection.
    asio::awaitable<void> Connection(tcp::socket socket)
    {
        try {
            // Head and body go out as separate writes: without this the second one waits for the
            // client's delayed acknowledgement of the first (about 40 ms per exchange).
            socket.set_option(tcp::no_delay(true));
            if (Mode == Security::Tls) {
                asio::ssl::stream<tcp::socket> stream(std::move(socket), Tls);
                co_await stream.async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
                co_await Serve(stream);
            } else {
                co_await Serve(socket);
            }
        } catch (const std::exception&) {
            // The client closed, or refused our certificate: the connection just ends.
        }
    }

    asio::awaitable<void> AcceptLoop()
    {
        for (;;) {
            tcp::socket socket = co_await Acceptor.async_accept(asio::use_awaitable);
            // Each connection runs as its own coroutine, so one that is silent or stalled does not
            // keep the next client from being accepted.
            asio::co_spawn(Io, Connection(std::move(socket)), asio::detached);
        }
    }
};

LoopbackHttpServer::LoopbackHttpServer(Security security, Handler handler, Certificate certificate)
    : _impl(std::make_unique<Impl>())
{
    _impl->Mode = security;
    _impl->OnRequest = std::move(handler);
    // The certificate choice matters only with TLS; the other two kinds let a test see how a
    // client treats a wrong host or an expired certificate.
    if (security == Security::Tls) {
        const auto& certificates = certificate == Certificate::OtherHost ? TestCertificates::ForOtherHost()
            : certificate == Certificate::Expired                        ? TestCertificates::Expired()
                                                                         : TestCertificates::Get();
        _impl->Tls.use_certificate_chain(asio::buffer(certificates.ServerCertificatePem));
        _impl->Tls.use_private_key(asio::buffer(certificates.ServerPrivateKeyPem), asio::ssl::context::pem);
    }
    // Comes last, because the mode, the handler and the certificate must be in place before the
    // first connection is served.
    ListenOnLoopbackAndServe(*_impl);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The stop must come before the join: the accept loop has no end of its own, so the thread
    // would otherwise keep running and the join would wait forever.
    _impl->Io.stop();
    _impl->Thread.join();
}

std::string LoopbackHttpServer::BaseUrl() const
{
    // The port is asked of the acceptor, so it is the one really bound.
    const auto port = _impl->Acceptor.local_endpoint().port();
    return std::string(_impl->Mode == Security::Tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const
{
    // The copy is made under the lock, so the caller's list stays as it is while further requests
    // arrive.
    std::lock_guard lock(_impl->Mutex);
    return _impl->Recorded;
}

std::size_t LoopbackHttpServer::RequestCount() const
{
    std::lock_guard lock(_impl->Mutex);
    return _impl->Recorded.size();
}

} // namespace ruvo::testing

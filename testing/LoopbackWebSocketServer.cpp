/*
 * Runs a TLS WebSocket endpoint with one coroutine per connection on a single I/O thread, while
 * the test drives it from its own. Serve takes a connection from the TLS handshake through the
 * upgrade to a read loop that stores frames and calls the handler, then cleans up. Send, Close and
 * Drop post their work to that thread through OnSession, so sessions need no lock. A mutex guards
 * the targets, frames and open flags that the test reads.
 */
#include "testing/LoopbackWebSocketServer.h"

#include "testing/LoopbackListen.h"
#include "testing/TestCertificates.h"

#include <utility> // before Boost: its awaitable header uses std::exchange without including it

// Boost 1.74 recognises the standard coroutines of g++ only; clang has them as well.
#if defined(__clang__) && defined(__cpp_impl_coroutine) && !defined(BOOST_ASIO_HAS_CO_AWAIT)
#define BOOST_ASIO_HAS_CO_AWAIT 1
#define BOOST_ASIO_HAS_STD_COROUTINE 1
#endif

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace ruvo::testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// State of one connection, used on the server thread. It is shared because the Serve coroutine,
// the Sessions map and pending completion handlers each need it alive for their own span.
struct Session {
    explicit Session(tcp::socket socket, asio::ssl::context& tls)
        : Stream(std::move(socket), tls)
    { }
    websocket::stream<asio::ssl::stream<tcp::socket>> Stream;
    std::deque<std::string> Outbox;
    bool Writing = false;
    bool Open = false;
    bool Ended = false;
};

} // namespace

struct LoopbackWebSocketServer::Impl {
    asio::io_context Io;
    Handler Callbacks;
    asio::ssl::context Tls {asio::ssl::context::tls_server};
    tcp::acceptor Acceptor {Io};
    std::thread Thread;

    // Server thread only.
    std::map<int, std::shared_ptr<Session>> Sessions;

    // Guards the three vectors below. They grow together by one entry per connection and lose
    // none, so a connection number stays a valid index after the connection ends.
    mutable std::mutex Mutex;
    std::vector<std::string> Targets;
    std::vector<std::vector<std::string>> Frames;
    std::vector<bool> IsOpen;

    // Sends the front of Outbox and calls itself from the completion handler until the queue is
    // empty. The stream allows one async_write at a time, so call it when Writing is false or from
    // that handler.
    void Write(const std::shared_ptr<Session>& session)
    {
        if (session->Outbox.empty() || !session->Open) {
            session->Writing = false;
            return;
        }
        session->Writing = true;
        session->Stream.text(true);
        session->Stream.async_write(
            asio::buffer(session->Outbox.front()), [this, session](beast::error_code error, std::size_t) {
                // Popped here and not earlier, because the buffer given to async_write refers to
                // this string without copying it. Send may append meanwhile: push_back on a deque
                // leaves references to its elements valid.
                session->Outbox.pop_front();
                if (error) {
                    session->Outbox.clear();
                    session->Writing = false;
                    return;
                }
                Write(session);
            });
    }

    void MarkClosed(int id)
    {
        std::lock_guard lock(Mutex);
        IsOpen[static_cast<std::size_t>(id)] = false;
    }

    // Carries one connection from handshake to end. A failed await throws, so a refused
    // certificate, a closing handshake and a dropped socket all reach the same cleanup through the
    // catch block.
    asio::awaitable<void> Serve(tcp::socket socket)
    {
        auto session = std::make_shared<Session>(std::move(socket), Tls);
        // Stays -1 until the connection is recorded, so a failed TLS handshake or HTTP read leaves
        // nothing to mark closed.
        int id = -1;
        try {
            co_await session->Stream.next_layer().async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
            beast::http::request<beast::http::string_body> upgrade;
            beast::flat_buffer buffer;
            co_await beast::http::async_read(session->Stream.next_layer(), buffer, upgrade, asio::use_awaitable);
            session->Stream.read_message_max(64U * 1024U * 1024U);
            // Recorded before the upgrade is answered: a client may look at the connection as soon as it
            // hears the answer, before this coroutine runs again (what is asked of it meanwhile waits for
            // the answer to be written, OnSession).
            {
                std::lock_guard lock(Mutex);
                id = static_cast<int>(Targets.size());
                Targets.emplace_back(upgrade.target());
                Frames.emplace_back();
                IsOpen.push_back(true);
            }
            Sessions[id] = session;
            co_await session->Stream.async_accept(upgrade, asio::use_awaitable);
            // Set before OnOpen runs, so the action posted by a Send from that callback does not
            // have to wait.
            session->Open = true;
            if (Callbacks.OnOpen)
                Callbacks.OnOpen(id, std::string(upgrade.target()));
            for (;;) {
                beast::flat_buffer message;
                co_await session->Stream.async_read(message, asio::use_awaitable);
                std::string text = beast::buffers_to_string(message.data());
                {
                    std::lock_guard lock(Mutex);
                    Frames[static_cast<std::size_t>(id)].push_back(text);
                }
                if (Callbacks.OnMessage)
                    Callbacks.OnMessage(id, text);
            }
        } catch (const std::exception&) {
            // The client left, or refused our certificate.
        }
        session->Open = false;
        session->Ended = true;
        if (id >= 0) {
            MarkClosed(id);
            Sessions.erase(id);
        }
    }

    asio::awaitable<void> AcceptLoop()
    {
        for (;;) {
            tcp::socket socket = co_await Acceptor.async_accept(asio::use_awaitable);
            asio::co_spawn(Io, Serve(std::move(socket)), asio::detached);
        }
    }

    // Runs the action on the server's thread once the connection is open; a connection whose upgrade is
    // still being answered is waited for, one that has ended is left alone.
    template<class F> void OnSession(int id, F action)
    {
        // Mutable so that the action can be moved into the next post while the upgrade is pending.
        // Reposting goes through the queue, which lets the accept it waits for make progress on
        // this same thread.
        asio::post(Io, [this, id, action = std::move(action)]() mutable {
            auto found = Sessions.find(id);
            if (found == Sessions.end() || found->second->Ended)
                return;
            if (found->second->Open)
                action(found->second);
            else
                OnSession(id, std::move(action));
        });
    }
};

LoopbackWebSocketServer::LoopbackWebSocketServer(Handler handler)
    : _impl(std::make_unique<Impl>())
{
    // Callbacks and certificate must be in place before ListenOnLoopbackAndServe, which starts the
    // thread that uses them.
    _impl->Callbacks = std::move(handler);
    const auto& certificates = TestCertificates::Get();
    _impl->Tls.use_certificate_chain(asio::buffer(certificates.ServerCertificatePem));
    _impl->Tls.use_private_key(asio::buffer(certificates.ServerPrivateKeyPem), asio::ssl::context::pem);
    ListenOnLoopbackAndServe(*_impl);
}

LoopbackWebSocketServer::~LoopbackWebSocketServer()
{
    // stop() makes run() return without waiting for open connections, so the join can finish.
    // Sessions belongs to the server thread and may be touched here only after the join.
    _impl->Io.stop();
    _impl->Thread.join();
    _impl->Sessions.clear();
}

std::string LoopbackWebSocketServer::HostAndPort() const
{
    return "127.0.0.1:" + std::to_string(_impl->Acceptor.local_endpoint().port());
}

void LoopbackWebSocketServer::Send(int connection, std::string text)
{
    _impl->OnSession(connection, [impl = _impl.get(), text = std::move(text)](const std::shared_ptr<Session>& session) {
        session->Outbox.push_back(text);
        // A write in flight picks the new frame up from Outbox when it completes; starting another
        // would overlap it.
        if (!session->Writing)
            impl->Write(session);
    });
}

void LoopbackWebSocketServer::Close(int connection)
{
    _impl->OnSession(connection, [](const std::shared_ptr<Session>& session) {
        // The handler's copy of session keeps the stream alive until the close completes. Serve's
        // read then fails, and its cleanup marks the connection closed.
        session->Stream.async_close(websocket::close_code::normal, [session](beast::error_code) {});
    });
}

void LoopbackWebSocketServer::Drop(int connection)
{
    _impl->OnSession(connection, [impl = _impl.get(), connection](const std::shared_ptr<Session>& session) {
        // Marked closed at once, without waiting for Serve. Closing the socket makes Serve's
        // pending read fail, and its cleanup repeats the marking harmlessly.
        session->Open = false;
        impl->MarkClosed(connection);
        beast::error_code ignored;
        beast::get_lowest_layer(session->Stream).shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(session->Stream).close(ignored);
    });
}

int LoopbackWebSocketServer::ConnectionCount() const
{
    std::lock_guard lock(_impl->Mutex);
    return static_cast<int>(_impl->Targets.size());
}

int LoopbackWebSocketServer::OpenConnectionCount() const
{
    std::lock_guard lock(_impl->Mutex);
    int open = 0;
    for (bool isOpen : _impl->IsOpen)
        open += isOpen ? 1 : 0;
    return open;
}

std::string LoopbackWebSocketServer::Target(int connection) const
{
    std::lock_guard lock(_impl->Mutex);
    return connection >= 0 && connection < static_cast<int>(_impl->Targets.size())
        ? _impl->Targets[static_cast<std::size_t>(connection)]
        : std::string();
}

std::vector<std::string> LoopbackWebSocketServer::Received(int connection) const
{
    std::lock_guard lock(_impl->Mutex);
    return connection >= 0 && connection < static_cast<int>(_impl->Frames.size())
        ? _impl->Frames[static_cast<std::size_t>(connection)]
        : std::vector<std::string>();
}

bool LoopbackWebSocketServer::WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // The condition is tested before the clock, so a limit of 0 still succeeds when it already
    // holds. It runs with no lock held, so it may call the locking getters.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace ruvo::testing

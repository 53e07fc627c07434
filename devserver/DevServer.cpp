#include "devserver/DevServer.h"

#include "platform/net/AsioCoroutines.h"

#include "devserver/Database.h"
#include "devserver/GameApi.h"
#include "platform/crypto/HexDigit.h"
#include "platform/crypto/LoopbackCertificates.h"
#include "platform/crypto/SecureRandom.h"

#include <array>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace ruvo::devserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

// Bounds the TLS handshake and, separately, each wait for a complete request, so an idle
// keep-alive connection is also dropped after this long.
constexpr auto ReadTimeout = 30s;
constexpr auto PongTimeout = 30s;
// Connections served at once; more are closed as they come, so that descriptors are left for the ones
// being served.
constexpr std::size_t MaxConnections = 256;
// Both are spelled as clock durations because std::min in the accept loop needs two arguments of
// one type; plain 50ms and 1s literals would differ.
constexpr std::chrono::steady_clock::duration FirstAcceptBackOff = 50ms;
constexpr std::chrono::steady_clock::duration MaxAcceptBackOff = 1s;

// Gives nullopt when the file cannot be opened. An empty file counts as present and gives an empty
// string.
std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written to a temporary file with the given mode and renamed over the target.
void WriteFile(const std::filesystem::path& path, const std::string& text, mode_t mode)
{
    // The temporary file sits beside its target, so the rename stays within one file system and
    // replaces the target in one step.
    const auto temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw std::runtime_error("cannot write " + temporary);
        ::chmod(temporary.c_str(), mode);
        // The text goes in only after the mode is set, so a private key is not first written under
        // the default mode.
        out << text;
        // Flushing here brings out a failed buffered write, such as on a full disk, before the
        // rename could put a cut-off file in place.
        out.flush();
        if (!out)
            throw std::runtime_error("cannot write " + temporary);
    }
    std::filesystem::rename(temporary, path);
}

// Each byte becomes two digits, so RandomHex(10) gives 20 characters.
std::string RandomHex(std::size_t bytes)
{
    std::vector<std::uint8_t> random(bytes);
    crypto::FillSecureRandom(random);
    return crypto::LowerHex(random);
}

// The server certificate and key go into the TLS context; the CA certificate is handed out through
// CaCertificatePem so that clients can verify the server.
struct Certificates {
    std::string CaPem;
    std::string ServerPem;
    std::string KeyPem;
};

// The three files belong together: when one is missing, all three are made again, and clients then
// need the new CA certificate.
Certificates LoadOrMakeCertificates(const std::filesystem::path& folder, ILogger& log)
{
    auto ca = ReadFile(folder / "ca.pem");
    auto server = ReadFile(folder / "server.pem");
    auto key = ReadFile(folder / "server-key.pem");
    if (ca && server && key)
        return {*ca, *server, *key};
    log.Info("making a local certificate authority and server certificate in " + folder.string());
    auto made = crypto::LoopbackCertificates::Generate("ruvo development server CA", std::chrono::hours(24 * 365));
    // On a first run ca.pem comes last, so a start interrupted between these writes leaves the set
    // incomplete and the next start makes a new one.
    WriteFile(folder / "server-key.pem", made.ServerPrivateKeyPem, 0600);
    WriteFile(folder / "server.pem", made.ServerCertificatePem, 0644);
    WriteFile(folder / "ca.pem", made.CaCertificatePem, 0644);
    return {made.CaCertificatePem, made.ServerCertificatePem, made.ServerPrivateKeyPem};
}

RealtimeCredentials LoadOrMakeRealtime(const std::filesystem::path& folder)
{
    const auto path = folder / "realtime.json";
    if (auto text = ReadFile(path)) {
        // With exceptions turned off, text that does not parse comes back as a discarded value and
        // reaches the "damaged" error below. Damaged credentials are not silently replaced; only a
        // file that cannot be opened leads to new ones.
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_discarded() && json.is_object() && json.value("app_id", "") != "" && json.value("key", "") != ""
            && json.value("secret", "") != "")
            return {
                json["app_id"].get<std::string>(), json["key"].get<std::string>(), json["secret"].get<std::string>()};
        throw std::runtime_error(path.string() + " is damaged; remove it to make new realtime credentials");
    }
    // Two random bytes read as hex give 0 to 65535, so the id runs from 100000 to 165535 and
    // always has six digits. For example, "00ff" gives 100255.
    RealtimeCredentials made {
        std::to_string(100000 + std::stoul(RandomHex(2), nullptr, 16)), RandomHex(10), RandomHex(20)};
    WriteFile(path, nlohmann::json {{"app_id", made.AppId}, {"key", made.Key}, {"secret", made.Secret}}.dump(2), 0600);
    return made;
}

} // namespace

// Holds everything the two threads and the coroutines share. The coroutines keep plain pointers
// and references to it, so it has to outlive both contexts, which Stop sees to.
struct DevServer::Impl {
    DevServerOptions Options;
    std::shared_ptr<ILogger> Log;
    Certificates Certs;
    std::unique_ptr<Database> Db;
    std::unique_ptr<RealtimeHub> Hub;
    std::unique_ptr<GameApi> Api;
    asio::ssl::context Tls {asio::ssl::context::tls_server};
    // Held by pointer so that Stop can destroy the context, and the coroutine frames in it, ahead
    // of the API and the database.
    std::unique_ptr<asio::io_context> Io = std::make_unique<asio::io_context>();
    std::unique_ptr<tcp::acceptor> Acceptor;
    // The accept loop's back-off. Held here, not in the loop's coroutine frame: a frame still waiting
    // when the server stops is destroyed with the context, after the context's timer service, and a
    // timer inside it would then reach a service that is gone. Stop destroys it while the context lives.
    std::unique_ptr<asio::steady_timer> AcceptBackOff;
    // The only thread that runs Io. Handlers on it never overlap, which is why the connection and
    // socket state needs no strand or lock.
    std::thread Thread;
    // The database thread: every request that reads or writes the database runs here, one at a time,
    // so that a slow or locked database never holds the connections and the realtime channel.
    std::unique_ptr<asio::io_context> DbIo = std::make_unique<asio::io_context>();
    // Keeps DbIo->run() from returning while no request is queued; without it the database thread
    // would end as soon as it was idle.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> DbWork;
    std::thread DbThread;
    // Used on the I/O thread only.
    std::size_t OpenConnections = 0;
    // Kept apart from the acceptor, so Port() still answers after the acceptor is gone. It also
    // holds the port the system chose when the option is 0.
    std::uint16_t BoundPort = 0;
    bool Stopped = false;
    // Armed by StopAfterNextTurn; used on the I/O thread only.
    std::function<void()> StopAfterTurn;
    // Set once that turn is applied: nothing more is accepted or answered, as from a server that is gone.
    bool Going = false;

    // ---- WebSocket sessions

    struct WsSocket final : RealtimeHub::Socket {
        explicit WsSocket(asio::any_io_executor executor)
            : Wake(executor)
        { }
        // Frames waiting for Writer, oldest first. A WebSocket stream allows one write at a time,
        // so senders queue here and Writer alone writes.
        std::deque<std::string> Outbox;
        // Asks Writer to close the stream once the Outbox is empty; frames queued before that are
        // still sent.
        bool Closing = false;
        bool WriterDone = false;
        // Writer sleeps on this timer; cancelling it wakes Writer early.
        asio::steady_timer Wake;
        std::chrono::steady_clock::time_point LastActivity = std::chrono::steady_clock::now();
        // Set while a ping is unanswered. The read loop clears it on any message, not just on a
        // pong.
        std::optional<std::chrono::steady_clock::time_point> PingSent;

        // Must run on the I/O thread, as neither the queue nor the timer is locked. If Writer is
        // in the middle of a write, the cancel has no effect and the frame is found when the write
        // ends.
        void SendText(std::string frame) override
        {
            Outbox.push_back(std::move(frame));
            Wake.cancel();
        }
        void Close() override
        {
            Closing = true;
            Wake.cancel();
        }
    };

    // Sends queued frames, then sleeps until woken or for one second, and checks for a silent peer
    // after each sleep. It ends when Closing is set or a write fails. It uses ws by reference, so
    // the caller must keep the stream until WriterDone is set.
    template<class Ws> asio::awaitable<void> Writer(Ws& ws, std::shared_ptr<WsSocket> socket)
    {
        try {
            for (;;) {
                while (!socket->Outbox.empty()) {
                    // Moved into a local because the buffer must stay valid while the write is
                    // suspended, and SendText may change the queue meanwhile.
                    const std::string frame = std::move(socket->Outbox.front());
                    socket->Outbox.pop_front();
                    ws.text(true);
                    co_await ws.async_write(asio::buffer(frame), asio::use_awaitable);
                }
                if (socket->Closing)
                    break;
                // Nothing suspends between the checks above and this wait, so on the single I/O
                // thread a frame cannot arrive unnoticed in between. The one-second limit lets the
                // activity check run even when nothing is sent.
                socket->Wake.expires_after(1s);
                beast::error_code ignored;
                co_await socket->Wake.async_wait(asio::redirect_error(asio::use_awaitable, ignored));
                // Activity: a quiet socket is pinged; one that stays quiet after the ping is closed.
                const auto now = std::chrono::steady_clock::now();
                // One ping is sent per quiet spell. If it goes out at second 100 and nothing
                // arrives, the first check after second 130 sets Closing; a message at 105 clears
                // PingSent and the quiet time is counted afresh from there.
                if (!socket->PingSent
                    && now - socket->LastActivity > std::chrono::seconds(RealtimeHub::ActivityTimeoutSeconds)) {
                    socket->PingSent = now;
                    socket->Outbox.push_back(R"({"event":"pusher:ping","data":"{}"})");
                } else if (socket->PingSent && now - *socket->PingSent > PongTimeout
                    && now - socket->LastActivity > PongTimeout) {
                    Log->Info("realtime: socket " + socket->SocketId + " did not answer the ping; closing");
                    socket->Closing = true;
                }
            }
            beast::error_code ignored;
            co_await ws.async_close(websocket::close_reason(websocket::close_code::normal),
                asio::redirect_error(asio::use_awaitable, ignored));
        } catch (const std::exception&) {
            // The peer went away.
        }
        // Reached after a normal close and after a failed write alike; ServeWebSocket would
        // otherwise wait for it without end.
        socket->WriterDone = true;
    }

    template<class Stream>
    asio::awaitable<void> ServeWebSocket(Stream& stream, http::request<http::vector_body<std::uint8_t>> upgrade)
    {
        // Wraps a reference: the plain or TLS stream stays owned by Connection, and ws must not
        // outlive this frame.
        websocket::stream<Stream&> ws(stream);
        // A message over 65536 bytes makes the read fail, which ends the session.
        ws.read_message_max(64U * 1024U);
        // The WebSocket stream brings its own time-outs, which take over from the transport
        // deadline that Serve switched off before calling here.
        ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        const std::string target(upgrade.target());
        // Serve has already taken the upgrade request off the stream, so the handshake is answered
        // from this copy of its head instead of being read again.
        http::request<http::string_body> head;
        head.method(upgrade.method());
        head.target(upgrade.target());
        head.version(upgrade.version());
        for (const auto& field : upgrade)
            head.set(field.name_string(), field.value());
        co_await ws.async_accept(head, asio::use_awaitable);
        auto socket = std::make_shared<WsSocket>(co_await asio::this_coro::executor);
        // The check comes after the handshake so that the refusal can travel as a WebSocket frame.
        // With Closing already set, Writer sends that one frame, closes and returns, and the hub
        // is never told of the socket.
        if (auto refusal = Hub->CheckConnectTarget(target)) {
            Log->Warn("realtime: refused a connection to " + target.substr(0, 80));
            socket->SendText(*refusal);
            socket->Closing = true;
            co_await Writer(ws, socket);
            co_return;
        }
        Hub->Connected(socket);
        // Reading and writing run as two coroutines, so queued frames go out while the read below
        // is waiting.
        asio::co_spawn(co_await asio::this_coro::executor, Writer(ws, socket), asio::detached);
        beast::flat_buffer buffer;
        try {
            for (;;) {
                buffer.clear();
                co_await ws.async_read(buffer, asio::use_awaitable);
                // Beast answers WebSocket control frames inside the read, so only complete data
                // messages count as activity here.
                socket->LastActivity = std::chrono::steady_clock::now();
                socket->PingSent.reset();
                if (!ws.got_text()) {
                    socket->SendText(
                        R"({"event":"pusher:error","data":{"code":null,"message":"Only text frames are served"}})");
                    continue;
                }
                Hub->OnFrame(*socket, beast::buffers_to_string(buffer.data()));
                // Handling the frame may have closed the socket; leaving here avoids another read
                // on it.
                if (socket->Closing)
                    break;
            }
        } catch (const std::exception&) {
            // Closed by the peer, by the writer, or by a time-out.
        }
        Hub->Disconnected(*socket);
        // Wakes Writer so that it closes the stream and finishes; after a failed write it has
        // already ended and this changes nothing.
        socket->Close();
        // The writer uses the stream that lives in this frame: wait for it to finish.
        asio::steady_timer wait(co_await asio::this_coro::executor);
        while (!socket->WriterDone) {
            wait.expires_after(10ms);
            beast::error_code ignored;
            co_await wait.async_wait(asio::redirect_error(asio::use_awaitable, ignored));
        }
    }

    // ---- HTTP

    template<class Stream> asio::awaitable<void> Write(Stream& stream, const HttpResult& result, bool keepAlive)
    {
        // 11 is Beast's notation for HTTP/1.1.
        http::response<http::vector_body<std::uint8_t>> response {static_cast<http::status>(result.Status), 11};
        response.set(http::field::server, "ruvo-devserver");
        response.set(http::field::content_type, result.ContentType);
        // Set after the defaults and replacing by name, so a result can override Server or
        // Content-Type; of a repeated name the last value stays.
        for (const auto& [name, value] : result.Headers)
            response.set(name, value);
        response.body() = result.Body;
        response.keep_alive(keepAlive);
        // Derives Content-Length from the body, so it has to come after the body is assigned.
        response.prepare_payload();
        co_await http::async_write(stream, response, asio::use_awaitable);
    }

    // A refused request's client may still be sending its body. Closing with those bytes unread would
    // reset the connection, and the client could lose the refusal it was just sent; so what still
    // comes is read and dropped, for a bounded amount and time, before the connection closes.
    template<class Stream>
    asio::awaitable<void> DiscardWhatTheClientStillSends(Stream& stream, beast::tcp_stream& transport)
    {
        // The total is checked before each read, so it can pass this limit by less than one 16 KiB
        // scratch buffer.
        constexpr std::size_t MaxDiscardBytes = 4 * MaxBodyBytes;
        std::array<std::uint8_t, 16 * 1024> scratch {};
        std::size_t discarded = 0;
        // One deadline for the whole loop, not for each read: a client that trickles bytes is
        // still cut off after two seconds.
        transport.expires_after(2s);
        while (discarded < MaxDiscardBytes) {
            beast::error_code error;
            const std::size_t read = co_await stream.async_read_some(
                asio::buffer(scratch), asio::redirect_error(asio::use_awaitable, error));
            if (error)
                break;
            discarded += read;
        }
    }

    // Handles the requests of one connection in order until either side ends it. Bytes go through
    // stream, deadlines are set on transport: for plain HTTP both are the same object, for TLS
    // transport is the layer beneath.
    template<class Stream> asio::awaitable<void> Serve(Stream& stream, beast::tcp_stream& transport)
    {
        // Lives across requests because a read may already take in the start of the next pipelined
        // request; a buffer per request would lose those bytes.
        beast::flat_buffer buffer;
        for (;;) {
            // A parser serves a single message, so each request gets a new one with its limits set
            // again.
            http::request_parser<http::vector_body<std::uint8_t>> parser;
            parser.header_limit(static_cast<std::uint32_t>(MaxHeaderBytes));
            parser.body_limit(MaxBodyBytes);
            transport.expires_after(ReadTimeout);
            beast::error_code error;
            co_await http::async_read(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, error));
            // These are ordinary ends of a connection, including an idle one timing out, so no
            // reply is attempted.
            if (error == http::error::end_of_stream || error == asio::error::eof || error == beast::error::timeout
                || error == asio::error::connection_reset || error == asio::ssl::error::stream_truncated)
                co_return;
            if (error) {
                // An oversized body gets 413; any other read error, oversized headers included,
                // gets 400. Where the next request would start is no longer known, so the
                // connection is not kept alive.
                const ReadFailure failure = error == http::error::body_limit
                    ? ReadFailure {413, "body larger than " + std::to_string(MaxBodyBytes) + " bytes"}
                    : ReadFailure {400, "malformed HTTP request (" + error.message() + ")"};
                co_await Write(stream, Api->Refuse(failure), false);
                co_await DiscardWhatTheClientStillSends(stream, transport);
                co_return;
            }
            // A request that finished arriving after the stopping turn is dropped without being
            // handled.
            if (Going)
                co_return;
            auto message = parser.release();
            if (websocket::is_upgrade(message)) {
                // A WebSocket may stay quiet longer than ReadTimeout, and the old deadline would
                // cut it off.
                transport.expires_never();
                co_await ServeWebSocket(stream, std::move(message));
                co_return;
            }
            std::vector<std::pair<std::string, std::string>> headers;
            for (const auto& field : message)
                headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
            ReadFailure failure;
            const auto method = message.method_string();
            const auto target = message.target();
            // Only the body is moved out of message; its method, target and keep-alive setting are
            // still read below.
            auto request = MakeApiRequest(std::string_view(method.data(), method.size()),
                std::string_view(target.data(), target.size()), std::move(headers), std::move(message.body()), failure);
            HttpResult result;
            bool turnApplied = false;
            // A malformed request is refused and one that needs no database is answered here on
            // the I/O thread; only the rest wait their turn on the database thread.
            if (!request) {
                result = Api->Refuse(failure);
            } else if (auto answered = Api->HandleWithoutDatabase(*request)) {
                result = std::move(*answered);
            } else {
                std::tie(result, turnApplied) = co_await HandleOnDatabaseThread(*request);
            }
            if (StopAfterTurn && turnApplied) {
                Log->Info("a turn is applied; stopping without answering it, as asked");
                Going = true;
                beast::error_code ignored;
                Acceptor->close(ignored);
                // The callback is taken out before it is called, so it runs at most once. It runs
                // on the I/O thread and so must not call Stop directly, as Stop joins that thread.
                std::exchange(StopAfterTurn, nullptr)();
                co_return; // the connection closes unanswered
            }
            Log->Debug(std::string(message.method_string()) + " " + (request ? request->Route : std::string("?"))
                + " -> " + std::to_string(result.Status));
            co_await Write(stream, result, message.keep_alive());
            if (!message.keep_alive())
                co_return;
        }
    }

    // The request's reply from the database thread, and whether it applied a turn; the caller resumes on
    // its own thread.
    asio::awaitable<std::pair<HttpResult, bool>> HandleOnDatabaseThread(const ApiRequest& request)
    {
        // The request is passed by reference, which holds because the caller's frame stays
        // suspended until the reply is back. An exception from the handler is rethrown here and
        // ends the connection.
        co_return co_await asio::co_spawn(
            DbIo->get_executor(),
            [this, &request]() -> asio::awaitable<std::pair<HttpResult, bool>> {
                // Requests run here one at a time and nothing suspends between the two readings,
                // so a change, say from 7 to 8, comes from this request.
                const auto turnsBefore = Api->TurnsApplied();
                HttpResult result = Api->Handle(request);
                co_return std::pair {std::move(result), Api->TurnsApplied() != turnsBefore};
            },
            asio::use_awaitable);
    }

    asio::awaitable<void> Connection(tcp::socket socket)
    {
        ++OpenConnections;
        // The destructor gives the slot back however the coroutine ends, also when its frame is
        // destroyed with the context; a missed decrement would use up MaxConnections for good.
        struct Closed {
            std::size_t& Count;
            ~Closed() { --Count; }
        } closed {OpenConnections};
        try {
            beast::tcp_stream transport(std::move(socket));
            if (Options.PlainHttp) {
                co_await Serve(transport, transport);
            } else {
                // Refers to transport, so it is declared after it and destroyed before it.
                beast::ssl_stream<beast::tcp_stream&> tls(transport, Tls);
                transport.expires_after(ReadTimeout);
                co_await tls.async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
                co_await Serve(tls, transport);
            }
        } catch (const std::exception& e) {
            Log->Debug(std::string("connection ended: ") + e.what());
        }
    }

    // Accepts until the acceptor is closed. A failed accept is logged and the loop goes on; when the
    // process is out of descriptors it waits a little longer before each try, until one is free again.
    asio::awaitable<void> AcceptLoop()
    {
        auto& backOff = *AcceptBackOff;
        auto wait = FirstAcceptBackOff;
        std::uint64_t failures = 0;
        std::uint64_t refused = 0;
        int failuresToFake = Options.FailedAcceptsForTesting;
        while (Acceptor && Acceptor->is_open()) {
            beast::error_code error;
            tcp::socket socket(*Io);
            // Each faked failure takes one round without touching the acceptor: with 3, the loop
            // waits 50, 100 and 200 ms and then accepts normally.
            if (failuresToFake > 0) {
                --failuresToFake;
                error = asio::error::no_descriptors;
            } else {
                socket = co_await Acceptor->async_accept(asio::redirect_error(asio::use_awaitable, error));
            }
            // Closing the acceptor aborts the pending accept with an error; checking this first
            // keeps a shutdown from being logged as a failure.
            if (!Acceptor->is_open())
                break;
            if (error) {
                // Only the first failure of a run is logged; the total follows when an accept
                // succeeds again.
                if (failures++ == 0)
                    Log->Warn("accepting a connection failed: " + error.message() + "; trying again");
                const bool outOfDescriptors = error == asio::error::no_descriptors || error.value() == ENFILE
                    || error == asio::error::no_buffer_space || error == asio::error::no_memory;
                // Shortage of resources waits 50, 100, 200, 400, 800 and then 1000 ms each time,
                // since 1600 is capped. Other errors wait a flat 50 ms, enough to keep the loop
                // from spinning.
                backOff.expires_after(outOfDescriptors ? wait : FirstAcceptBackOff);
                if (outOfDescriptors)
                    wait = std::min(wait * 2, MaxAcceptBackOff);
                beast::error_code ignored;
                co_await backOff.async_wait(asio::redirect_error(asio::use_awaitable, ignored));
                continue;
            }
            if (failures > 0) {
                Log->Info("accepting connections again after " + std::to_string(failures) + " failed accepts");
                failures = 0;
                wait = FirstAcceptBackOff;
            }
            if (OpenConnections >= MaxConnections) {
                // Logs the 1st, 101st, 201st refusal and so on. The count is raised before the
                // message is built, so it includes the current one.
                if (refused++ % 100 == 0)
                    Log->Warn("serving " + std::to_string(OpenConnections) + " connections already; closing new ones ("
                        + std::to_string(refused) + " so far)");
                beast::error_code ignored;
                socket.close(ignored);
                continue;
            }
            asio::co_spawn(*Io, Connection(std::move(socket)), asio::detached);
        }
    }
};

// Does all the work that can fail at start-up, so errors reach the caller as exceptions. The port
// already listens when this returns: clients may connect, but are not served until Start.
DevServer::DevServer(DevServerOptions options, std::shared_ptr<ILogger> log)
    : _impl(std::make_unique<Impl>())
{
    auto& impl = *_impl;
    impl.Options = std::move(options);
    impl.Log = std::move(log);
    std::filesystem::create_directories(impl.Options.DataFolder);
    // Replaces the folder's mode on every start, so only the owner can reach the keys, credentials
    // and database in it.
    std::filesystem::permissions(
        impl.Options.DataFolder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    impl.Certs = LoadOrMakeCertificates(impl.Options.DataFolder, *impl.Log);
    impl.Db
        = std::make_unique<Database>(impl.Options.DataFolder / "devserver.db", impl.Options.DatabaseBusyWait, impl.Log);
    impl.Hub = std::make_unique<RealtimeHub>(LoadOrMakeRealtime(impl.Options.DataFolder), impl.Log);
    // Lets the API, which also runs on the database thread, hand work to the I/O thread. The plain
    // pointer is good until Stop resets Io, by which time both threads are joined.
    impl.Api = std::make_unique<GameApi>(*impl.Db, *impl.Hub, impl.Log,
        [io = impl.Io.get()](std::function<void()> work) { asio::post(*io, std::move(work)); });
    if (!impl.Options.PlainHttp) {
        impl.Tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2
            | asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
        impl.Tls.use_certificate_chain(asio::buffer(impl.Certs.ServerPem));
        impl.Tls.use_private_key(asio::buffer(impl.Certs.KeyPem), asio::ssl::context::pem);
    }
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), impl.Options.Port);
    impl.Acceptor = std::make_unique<tcp::acceptor>(*impl.Io);
    impl.Acceptor->open(endpoint.protocol());
    // Allows a quick restart on the same port while old connections linger in TIME_WAIT.
    impl.Acceptor->set_option(tcp::acceptor::reuse_address(true));
    impl.Acceptor->bind(endpoint);
    impl.Acceptor->listen();
    impl.BoundPort = impl.Acceptor->local_endpoint().port();
}

DevServer::~DevServer()
{
    Stop();
}

// To be called once: assigning a new thread over one that is still joinable ends the process.
void DevServer::Start()
{
    auto* impl = _impl.get();
    impl->AcceptBackOff = std::make_unique<asio::steady_timer>(*impl->Io);
    // Queued before the I/O thread starts, so that Io->run() finds work and does not return at
    // once.
    asio::co_spawn(
        *impl->Io,
        [impl]() -> asio::awaitable<void> {
            try {
                co_await impl->AcceptLoop();
            } catch (const std::exception& e) {
                impl->Log->Error(std::string("the accept loop ended: ") + e.what());
            }
        },
        asio::detached);
    impl->DbWork.emplace(impl->DbIo->get_executor());
    impl->DbThread = std::thread([impl] { impl->DbIo->run(); });
    impl->Thread = std::thread([impl] { impl->Io->run(); });
    impl->Log->Info("serving " + BaseUrl() + " from " + impl->Options.DataFolder.string());
}

// Must be called from neither of the server's own threads, as it joins both. It also works when
// Start was never called, and a second call, such as the destructor's, does nothing.
void DevServer::Stop()
{
    auto& impl = *_impl;
    if (impl.Stopped)
        return;
    impl.Stopped = true;
    impl.Io->stop();
    if (impl.Thread.joinable())
        impl.Thread.join();
    // The request being handled on the database thread is finished; queued ones are dropped.
    impl.DbWork.reset();
    impl.DbIo->stop();
    if (impl.DbThread.joinable())
        impl.DbThread.join();
    // Pending connections (and their coroutine frames) go with the contexts, before what they use. A
    // request waiting for the database thread is owned by that context's queue, so it goes first.
    impl.DbIo.reset();
    impl.AcceptBackOff.reset();
    impl.Acceptor.reset();
    impl.Io.reset();
    // The API holds a reference to the database, so it goes first. The hub, options and
    // certificates stay, so the accessors below still answer after a stop.
    impl.Api.reset();
    impl.Db.reset();
    impl.Log->Info("stopped; database closed");
}

void DevServer::DropRealtimeConnections()
{
    auto& impl = *_impl;
    if (impl.Stopped || !impl.Io)
        return;
    // Posted because the sockets belong to the I/O thread; the connections are closed some time
    // after this returns.
    asio::post(*impl.Io, [&impl] { impl.Hub->CloseAll(); });
}

void DevServer::StopAfterNextTurn(std::function<void()> stop)
{
    auto& impl = *_impl;
    if (impl.Stopped || !impl.Io)
        return;
    // Takes effect when the I/O thread gets to it, so a turn already in progress may or may not
    // count. A later call replaces a callback that has not fired.
    asio::post(*impl.Io, [&impl, stop = std::move(stop)]() mutable { impl.StopAfterTurn = std::move(stop); });
}

std::uint16_t DevServer::Port() const
{
    return _impl->BoundPort;
}

std::string DevServer::BaseUrl() const
{
    return std::string(_impl->Options.PlainHttp ? "http" : "https") + "://127.0.0.1:" + std::to_string(Port());
}

const std::string& DevServer::CaCertificatePem() const
{
    return _impl->Certs.CaPem;
}

const RealtimeCredentials& DevServer::Realtime() const
{
    return _impl->Hub->Credentials();
}

} // namespace ruvo::devserver

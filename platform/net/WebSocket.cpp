#include "platform/net/WebSocket.h"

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
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <exception>
#include <thread>
#include <utility>

namespace ruvo::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view url)
{
    constexpr std::string_view scheme = "wss://";
    if (url.substr(0, scheme.size()) != scheme)
        return std::nullopt;
    std::string_view rest = url.substr(scheme.size());
    const auto pathStart = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, pathStart);
    std::string target = pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart));
    if (target.front() == '?')
        target.insert(target.begin(), '/');
    if (authority.empty() || authority.find('@') != std::string_view::npos)
        return std::nullopt;
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return std::nullopt;
    }
    WebSocketUrl parts;
    const auto colon = authority.rfind(':');
    if (colon != std::string_view::npos) {
        parts.Host = std::string(authority.substr(0, colon));
        parts.Port = std::string(authority.substr(colon + 1));
        if (parts.Port.empty() || parts.Port.size() > 5
            || parts.Port.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
    } else {
        parts.Host = std::string(authority);
        parts.Port = "443";
    }
    if (parts.Host.empty())
        return std::nullopt;
    parts.Target = std::move(target);
    return parts;
}

struct WebSocket::Impl {
    // Declared first so that it goes last: the stream's sockets deregister from it when destroyed.
    asio::io_context Io;
    std::string Url;
    WebSocketOptions Options;
    WebSocketCallbacks Callbacks;
    asio::ssl::context Tls {asio::ssl::context::tls_client};
    tcp::resolver Resolver {Io};
    std::optional<websocket::stream<beast::ssl_stream<beast::tcp_stream>>> Stream;
    std::atomic<WebSocketState> State {WebSocketState::Connecting};
    std::atomic<bool> Started {false};
    std::atomic<bool> CloseWanted {false};
    std::thread Thread;

    // Socket thread only.
    std::deque<std::string> Outbox;
    bool Writing = false;
    bool CloseRequested = false;
    bool CloseSent = false;
    bool CloseReported = false;

    template<class F, class... A> void Call(const F& callback, A&&... args)
    {
        if (!callback)
            return;
        try {
            callback(std::forward<A>(args)...);
        } catch (...) {
            // A callback's failure is its owner's to report; it must not end the socket thread.
        }
    }

    void ReportClose(std::uint16_t code, std::string reason)
    {
        State = WebSocketState::Closed;
        if (CloseReported)
            return;
        CloseReported = true;
        Call(Callbacks.OnClose, code, std::move(reason));
    }

    void Fail(std::string message)
    {
        State = WebSocketState::Closed;
        if (!CloseRequested)
            Call(Callbacks.OnError, std::move(message));
        ReportClose(static_cast<std::uint16_t>(websocket::close_code::abnormal), {});
    }

    void ConfigureTls(const std::string& host)
    {
        Tls.set_verify_mode(asio::ssl::verify_peer);
        if (Options.TrustedCertificatesPem) {
            Tls.add_certificate_authority(asio::buffer(*Options.TrustedCertificatesPem));
        } else {
            Tls.set_default_verify_paths();
        }
        Tls.set_verify_callback(asio::ssl::host_name_verification(host));
    }

    asio::awaitable<void> Run()
    {
        const auto url = WebSocketUrl::Parse(Url);
        if (!url) {
            Fail("not a wss URL");
            co_return;
        }
        try {
            ConfigureTls(url->Host);
            auto& stream = Stream.emplace(Io, Tls);
            beast::get_lowest_layer(stream).expires_after(Options.HandshakeTimeout);
            auto endpoints = co_await Resolver.async_resolve(url->Host, url->Port, asio::use_awaitable);
            co_await beast::get_lowest_layer(stream).async_connect(endpoints, asio::use_awaitable);
            boost::system::error_code notAddress;
            asio::ip::make_address(url->Host, notAddress);
            if (notAddress && !SSL_set_tlsext_host_name(stream.next_layer().native_handle(), url->Host.c_str()))
                throw std::runtime_error("cannot set the TLS server name");
            co_await stream.next_layer().async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
            beast::get_lowest_layer(stream).expires_never();
            stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            // The size limit is ours (below), so that an oversized message is skipped, not fatal.
            stream.read_message_max(0);
            stream.auto_fragment(false);
            co_await stream.async_handshake(url->Host + ":" + url->Port, url->Target, asio::use_awaitable);
            if (CloseRequested) {
                StartClose();
            } else {
                State = WebSocketState::Open;
                Call(Callbacks.OnOpen);
            }
            co_await ReadLoop(stream);
        } catch (const boost::system::system_error& e) {
            if (e.code() == websocket::error::closed && Stream) {
                const auto& reason = Stream->reason();
                ReportClose(static_cast<std::uint16_t>(reason.code), std::string(reason.reason.c_str()));
            } else {
                Fail(e.code().message());
            }
        } catch (const std::exception& e) {
            Fail(e.what());
        }
    }

    template<class S> asio::awaitable<void> ReadLoop(S& stream)
    {
        beast::flat_buffer buffer;
        std::size_t length = 0;
        bool oversized = false;
        constexpr std::size_t chunk = 16U * 1024U;
        for (;;) {
            length += co_await stream.async_read_some(buffer, chunk, asio::use_awaitable);
            if (!oversized && buffer.size() > Options.MaxMessageBytes)
                oversized = true;
            if (oversized)
                buffer.consume(buffer.size());
            if (!stream.is_message_done())
                continue;
            if (oversized) {
                Call(Callbacks.OnOversizedMessage, length);
            } else if (stream.got_text()) {
                Call(Callbacks.OnMessage, beast::buffers_to_string(buffer.data()));
            }
            buffer.consume(buffer.size());
            length = 0;
            oversized = false;
        }
    }

    void Write()
    {
        if (!Stream || Outbox.empty()) {
            Writing = false;
            if (CloseRequested && !CloseSent)
                StartClose();
            return;
        }
        Writing = true;
        Stream->text(true);
        Stream->async_write(asio::buffer(Outbox.front()), [this](beast::error_code error, std::size_t) {
            Outbox.pop_front();
            if (error) {
                Outbox.clear();
                Writing = false;
                return;
            }
            Write();
        });
    }

    // Socket thread.
    void StartClose()
    {
        CloseRequested = true;
        if (State == WebSocketState::Closed || CloseSent)
            return;
        if (State == WebSocketState::Connecting || !Stream) {
            // Still handshaking: dropping the transport ends the attempt.
            Resolver.cancel();
            if (Stream)
                beast::get_lowest_layer(*Stream).close();
            return;
        }
        State = WebSocketState::Closing;
        if (Writing)
            return; // Write() starts the close when the queue is drained
        CloseSent = true;
        Stream->async_close(websocket::close_code::normal, [](beast::error_code) {
            // The read loop sees the peer's answer (or the failure) and reports the close.
        });
    }
};

WebSocket::WebSocket(std::string url, WebSocketOptions options, WebSocketCallbacks callbacks)
    : _url(std::move(url))
    , _impl(std::make_shared<Impl>())
{
    _impl->Url = _url;
    _impl->Options = std::move(options);
    _impl->Callbacks = std::move(callbacks);
}

WebSocket::~WebSocket()
{
    if (_impl->CloseWanted && _impl->Thread.joinable() && _impl->Thread.get_id() != std::this_thread::get_id()) {
        // A close was asked for: give the closing handshake a moment before the connection is cut.
        const auto deadline = std::chrono::steady_clock::now() + GracefulCloseWait;
        while (_impl->State != WebSocketState::Closed && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _impl->Io.stop();
    if (_impl->Thread.joinable()) {
        if (_impl->Thread.get_id() == std::this_thread::get_id()) {
            // Destroyed from its own callback: the thread ends after it, holding the state alive.
            _impl->Thread.detach();
        } else {
            _impl->Thread.join();
        }
    }
}

WebSocketState WebSocket::ReadyState() const
{
    return _impl->State.load();
}

void WebSocket::ConnectAsync()
{
    if (_impl->Started.exchange(true))
        return;
    Impl* impl = _impl.get();
    asio::co_spawn(impl->Io, impl->Run(), asio::detached);
    impl->Thread = std::thread([keep = _impl] { keep->Io.run(); });
}

void WebSocket::SendAsync(std::string text)
{
    if (_impl->State != WebSocketState::Open)
        return;
    asio::post(_impl->Io, [impl = _impl.get(), text = std::move(text)]() mutable {
        if (impl->State != WebSocketState::Open || impl->CloseRequested)
            return;
        impl->Outbox.push_back(std::move(text));
        if (!impl->Writing)
            impl->Write();
    });
}

void WebSocket::CloseAsync()
{
    if (!_impl->Started || _impl->State == WebSocketState::Closed)
        return;
    _impl->CloseWanted = true;
    asio::post(_impl->Io, [impl = _impl.get()] { impl->StartClose(); });
}

} // namespace ruvo::net

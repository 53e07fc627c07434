#pragma once

// What every loopback test server does to start: listen on a free port of 127.0.0.1 and run its
// accept loop on an I/O thread of its own. `Impl` has `Io`, `Acceptor`, `Thread` and an awaitable
// `AcceptLoop()`; an exception that ends the loop ends only the loop (the test sees the server go
// quiet, never a crash).

#include "platform/net/AsioCoroutines.h"

#include <utility> // before Boost: its awaitable header uses std::exchange without including it

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <exception>
#include <thread>

namespace ruvo::testing {

template<class Impl> void ListenOnLoopbackAndServe(Impl& impl)
{
    namespace asio = boost::asio;
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl.Acceptor.open(endpoint.protocol());
    impl.Acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    impl.Acceptor.bind(endpoint);
    impl.Acceptor.listen();
    asio::co_spawn(
        impl.Io,
        [server = &impl]() -> asio::awaitable<void> {
            try {
                co_await server->AcceptLoop();
            } catch (const std::exception&) { }
        },
        asio::detached);
    impl.Thread = std::thread([server = &impl] { server->Io.run(); });
}

} // namespace ruvo::testing

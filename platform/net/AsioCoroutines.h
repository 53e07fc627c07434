#pragma once

// Include before any Boost.Asio header in code that uses its coroutines. Boost 1.74 recognises the
// standard coroutines of g++ only; clang has them as well (the engine's routines use them), so they
// are switched on for it too.
#if defined(__clang__) && defined(__cpp_impl_coroutine) && !defined(BOOST_ASIO_HAS_CO_AWAIT)
#define BOOST_ASIO_HAS_CO_AWAIT 1
#define BOOST_ASIO_HAS_STD_COROUTINE 1
#endif

#pragma once

// Percent-encoding for the parts that the client puts into a URL. Every text that is inserted into a
// URL goes through one of these, so that no value can add a query parameter, a fragment or a path
// segment of its own. Pure functions; any thread.

#include <string>
#include <string_view>

namespace ruvo::net {

// URI data (RFC 3986): every byte of the UTF-8 text except the unreserved characters (letters,
// digits, "-", ".", "_", "~") as %XX with upper-case hexadecimal digits.
std::string EscapeDataString(std::string_view text);

// A relative path such as "games/turn" or "users/%C3%A9": "/" separates segments and characters that
// may stand in a path segment (RFC 3986 pchar, "%" included, so that escaped arguments stay as they
// are) are kept; "?", "#", spaces, control characters and non-ASCII bytes are escaped, so the path
// can never end early or carry a query of its own.
std::string EscapeRoutePath(std::string_view path);

} // namespace ruvo::net

#pragma once

// The development server's request reader: turns one HTTP request as it arrived (verb, target,
// headers, body) into an ApiRequest, or into the reason it cannot be served. Everything here is
// outside input: the target is percent-decoded strictly, the query is split into decoded pairs
// (the raw text is kept, because signatures cover it exactly as sent) and sizes are bounded before
// anything is copied. Never throws for bad input.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::devserver {

// Bodies beyond this are refused before they are read whole.
inline constexpr std::size_t MaxBodyBytes = 1024U * 1024U;
// Request line and headers together.
inline constexpr std::size_t MaxHeaderBytes = 16U * 1024U;

struct ApiRequest {
    std::string Method; // upper case, as sent
    std::string Route; // the decoded path without the leading "/"
    std::string RawQuery; // after "?", exactly as sent
    std::vector<std::pair<std::string, std::string>> Query; // decoded, in order
    std::vector<std::pair<std::string, std::string>> Headers; // in order, names as sent
    std::vector<std::uint8_t> Body;

    std::optional<std::string> Header(std::string_view name) const;
    std::optional<std::string> QueryValue(std::string_view name) const;
};

struct ReadFailure {
    int Status = 400;
    std::string Reason; // for the log and the reply; never holds request data
};

// Strict percent-decoding: "%" must be followed by two hexadecimal digits; a decoded NUL is refused.
std::optional<std::string> PercentDecode(std::string_view text);
// "a=1&b=2" into decoded pairs; empty parts are skipped; none on a bad escape.
std::optional<std::vector<std::pair<std::string, std::string>>> ParseQuery(std::string_view query);

// From the parts of a parsed HTTP message.
std::optional<ApiRequest> MakeApiRequest(std::string_view method, std::string_view target,
    std::vector<std::pair<std::string, std::string>> headers, std::vector<std::uint8_t> body, ReadFailure& failure);

// Parses a complete HTTP/1.1 request from bytes (the fuzz target's entry, and tests).
std::optional<ApiRequest> ReadHttpRequest(std::span<const std::uint8_t> bytes, ReadFailure& failure);

} // namespace ruvo::devserver

#pragma once

// The server's side of request and reply signing, written from the wire form alone (the request
// line's method, path and query, its session-token and obfuscation headers, and the body that is
// signed: the request's, or the reply's for a reply signature), with the test suite's secrets.
// Header-only, so that the benchmark programs can sign scripted replies as the tests do.

#include "platform/crypto/Base64.h"
#include "platform/crypto/Hmac.h"
#include "platform/net/HttpTransport.h"
#include "testing/TestSecrets.h"

#include <cctype>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ruvo::testing {

inline std::string ServerSignature(std::string_view method, std::string_view path, std::string_view query,
    const net::HttpHeaderList& headers, std::span<const std::uint8_t> body)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(body.size() * 3);
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (i > 0)
            hex += '-';
        hex += digits[body[i] >> 4];
        hex += digits[body[i] & 0x0F];
    }
    const bool obfuscated = net::FindHeader(headers, "X-Orvanta-Encrypted") == "true";
    const std::string message = std::string(method) + "\n" + std::string(path) + "\n" + std::string(query) + "\n"
        + (obfuscated ? "obfuscated" : "") + hex;
    const std::string token
        = net::FindHeader(headers, "X-Orvanta-SessionToken").value_or(TestSecrets::DefaultSessionToken);
    std::string key = std::string(TestSecrets::SigningSecret) + token;
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return crypto::Base64Encode(crypto::HmacSha256(key, message));
}

// The same for a request as the client hands it to its transport (an absolute URL).
inline std::string ServerSignature(const net::HttpRequestMessage& request, std::span<const std::uint8_t> body)
{
    std::string_view url = request.Url;
    const auto scheme = url.find("://");
    const auto pathStart = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    std::string_view target = pathStart == std::string_view::npos ? std::string_view("/") : url.substr(pathStart);
    const auto mark = target.find('?');
    const std::string_view path = target.substr(0, mark);
    const std::string_view query = mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
    return ServerSignature(request.Method, path, query, request.Headers, body);
}

} // namespace ruvo::testing

/*
 * Turns raw request bytes into an ApiRequest in two stages. ReadHttpRequest lets a Beast parser
 * split the bytes under the size limits, then hands the parts to MakeApiRequest, which can also be
 * called directly with parts already split. That function cuts the target at its first "?" and
 * decodes path and query separately through PercentDecode. On failure the result is empty and the
 * ReadFailure argument holds status and reason; on success that argument is left untouched.
 */
#include "devserver/RequestReader.h"

#include "platform/crypto/HexDigit.h"
#include "platform/net/HttpTransport.h"

#include <boost/beast/core/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/vector_body.hpp>

namespace ruvo::devserver {

namespace http = boost::beast::http;

namespace {

using crypto::HexValue;

} // namespace

std::optional<std::string> ApiRequest::Header(std::string_view name) const
{
    return net::FindHeader(Headers, name);
}

std::optional<std::string> ApiRequest::QueryValue(std::string_view name) const
{
    // With a repeated name the first pair wins, and case must match. A name sent without a value
    // gives an empty string, which differs from an absent name.
    for (const auto& [key, value] : Query)
        if (key == name)
            return value;
    return std::nullopt;
}

std::optional<std::string> PercentDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: for "%4", i + 2 equals the size 2, so it is
            // refused before reading past the end.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // "%41" gives 4 * 16 + 1 = 65, "A". Output is not decoded again, so "%2541" becomes
            // "%41".
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        // Tested after decoding, so a raw NUL and "%00" are both refused.
        if (c == '\0')
            return std::nullopt;
        out += c;
    }
    return out;
}

std::optional<std::vector<std::pair<std::string, std::string>>> ParseQuery(std::string_view query)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view part = query.substr(0, end);
        // The last part has no "&" after it, so end + 1 would exceed the size, which remove_prefix
        // does not allow.
        query.remove_prefix(std::min(end + 1, query.size()));
        if (part.empty())
            continue;
        const std::size_t equals = part.find('=');
        // Splitting comes before decoding, so an escaped separator stays data: "a=1%262" gives the
        // value "1&2".
        auto name = PercentDecode(part.substr(0, equals));
        auto value = PercentDecode(equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1));
        if (!name || !value)
            return std::nullopt;
        pairs.emplace_back(std::move(*name), std::move(*value));
    }
    return pairs;
}

std::optional<ApiRequest> MakeApiRequest(std::string_view method, std::string_view target,
    std::vector<std::pair<std::string, std::string>> headers, std::vector<std::uint8_t> body, ReadFailure& failure)
{
    if (body.size() > MaxBodyBytes) {
        failure = {413, "body too large"};
        return std::nullopt;
    }
    if (!target.starts_with('/')) {
        failure = {400, "target is not an absolute path"};
        return std::nullopt;
    }
    const std::size_t mark = target.find('?');
    // For "/users?id=3" mark is 6, so five characters from index 1 give "users".
    auto route = PercentDecode(target.substr(1, mark == std::string_view::npos ? std::string_view::npos : mark - 1));
    if (!route) {
        failure = {400, "bad escape in the path"};
        return std::nullopt;
    }
    ApiRequest request;
    request.Method = std::string(method);
    request.Route = std::move(*route);
    if (mark != std::string_view::npos)
        request.RawQuery = std::string(target.substr(mark + 1));
    auto query = ParseQuery(request.RawQuery);
    if (!query) {
        failure = {400, "bad escape in the query"};
        return std::nullopt;
    }
    request.Query = std::move(*query);
    request.Headers = std::move(headers);
    request.Body = std::move(body);
    return request;
}

std::optional<ApiRequest> ReadHttpRequest(std::span<const std::uint8_t> bytes, ReadFailure& failure)
{
    http::request_parser<http::vector_body<std::uint8_t>> parser;
    parser.header_limit(static_cast<std::uint32_t>(MaxHeaderBytes));
    parser.body_limit(MaxBodyBytes);
    // Without eager mode, put would stop after the header and leave the body unparsed.
    parser.eager(true);
    boost::beast::error_code error;
    parser.put(boost::asio::buffer(bytes.data(), bytes.size()), error);
    // Signals that no more bytes will come, so a body cut short becomes an error and ends as the
    // 400 below.
    if (!error && !parser.is_done())
        parser.put_eof(error);
    if (error == http::error::body_limit) {
        failure = {413, "body too large"};
        return std::nullopt;
    }
    // Headers over their limit also end here, as 400.
    if (error || !parser.is_done()) {
        failure = {400, "malformed HTTP request"};
        return std::nullopt;
    }
    const auto& message = parser.get();
    std::vector<std::pair<std::string, std::string>> headers;
    for (const auto& field : message)
        headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    // These views point into the parser, which must outlive the call below.
    const auto method = message.method_string();
    const auto target = message.target();
    return MakeApiRequest(std::string_view(method.data(), method.size()),
        std::string_view(target.data(), target.size()), std::move(headers), message.body(), failure);
}

} // namespace ruvo::devserver

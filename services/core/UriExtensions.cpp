#include "services/core/UriExtensions.h"

#include "platform/crypto/HexDigit.h"

#include <algorithm>
#include <cctype>

namespace ruvo::UriExtensions {

namespace {

constexpr std::string_view ParamSeparators = "?&";
constexpr char PairSeparator = '=';

// The query with its leading '?', without the fragment; empty when the URI has no query.
std::string_view QueryPart(std::string_view uri)
{
    auto fragment = uri.find('#');
    if (fragment != std::string_view::npos) {
        uri = uri.substr(0, fragment);
    }
    auto question = uri.find('?');
    return question == std::string_view::npos ? std::string_view {} : uri.substr(question);
}

} // namespace

std::string UnescapeDataString(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = crypto::HexValue(text[i + 1]);
            int low = crypto::HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                decoded += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        decoded += text[i];
    }
    return decoded;
}

std::vector<QueryParameter> GetQueryParameters(std::string_view uri)
{
    std::vector<QueryParameter> parameters;
    auto query = QueryPart(uri);
    std::size_t start = 0;
    while (start <= query.size()) {
        auto end = query.find_first_of(ParamSeparators, start);
        if (end == std::string_view::npos) {
            end = query.size();
        }
        auto piece = query.substr(start, end - start);
        if (!piece.empty()) {
            auto pair = piece.find(PairSeparator);
            if (pair == std::string_view::npos) {
                parameters.emplace_back(UnescapeDataString(piece), std::nullopt);
            } else {
                parameters.emplace_back(
                    UnescapeDataString(piece.substr(0, pair)), UnescapeDataString(piece.substr(pair + 1)));
            }
        }
        start = end + 1;
    }
    return parameters;
}

namespace {

char LowerAscii(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), LowerAscii);
    return lowered;
}

} // namespace

bool IgnoreCaseLess::operator()(std::string_view a, std::string_view b) const
{
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

std::optional<QueryParameterMap> QueryParameters(std::string_view uri)
{
    auto query = QueryPart(uri);
    if (query.size() <= 1)
        return std::nullopt;
    query.remove_prefix(1);
    QueryParameterMap parameters;
    std::size_t start = 0;
    while (start <= query.size()) {
        auto end = query.find('&', start);
        if (end == std::string_view::npos)
            end = query.size();
        const auto piece = query.substr(start, end - start);
        std::vector<std::string_view> parts;
        std::size_t from = 0;
        while (from <= piece.size() && parts.size() < 3) {
            auto to = piece.find(PairSeparator, from);
            if (to == std::string_view::npos)
                to = piece.size();
            if (to > from)
                parts.push_back(piece.substr(from, to - from));
            from = to + 1;
        }
        if (parts.size() == 2)
            parameters.insert_or_assign(std::string(parts[0]), std::string(parts[1]));
        start = end + 1;
    }
    return parameters;
}

std::string AbsoluteUri::WithoutQuery() const
{
    return Scheme + (HasAuthority ? "://" + Host : ":") + Path;
}

std::optional<AbsoluteUri> TryParseAbsoluteUri(std::string_view text)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()
        || !std::isalpha(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    for (std::size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
    }
    if (std::any_of(text.begin(), text.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        }))
        return std::nullopt;

    AbsoluteUri uri;
    uri.Text = std::string(text);
    uri.Scheme = Lowered(text.substr(0, colon));
    auto rest = text.substr(colon + 1);
    const auto fragment = rest.find('#');
    if (fragment != std::string_view::npos)
        rest = rest.substr(0, fragment);
    const auto question = rest.find('?');
    if (question != std::string_view::npos) {
        uri.Query = std::string(rest.substr(question));
        rest = rest.substr(0, question);
    }
    if (rest.starts_with("//")) {
        uri.HasAuthority = true;
        rest.remove_prefix(2);
        // Browsers end the authority of a web link at a backslash as at a slash: reading past it would
        // take the host from a user part ("https://evil.example\@trusted.host/") that is not where the
        // link goes.
        const auto slash = rest.find_first_of("/\\");
        auto authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view {} : rest.substr(slash);
        const auto at = authority.rfind('@');
        if (at != std::string_view::npos)
            authority.remove_prefix(at + 1);
        const auto portColon = authority.rfind(':');
        if (portColon != std::string_view::npos && authority.find(']', portColon) == std::string_view::npos)
            authority = authority.substr(0, portColon);
        uri.Host = Lowered(authority);
        uri.Path = rest.empty() ? "/" : std::string(rest);
    } else {
        uri.Path = std::string(rest);
    }
    return uri;
}

} // namespace ruvo::UriExtensions

#include "services/core/UriExtensions.h"

#include "platform/crypto/HexDigit.h"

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

} // namespace ruvo::UriExtensions

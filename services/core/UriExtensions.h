#pragma once

// Reads the query of a URI as (key, value) pairs, in query order, repeated keys repeated. Keys and
// values are percent-decoded ("+" stays "+"); a piece without '=' has no value.
//
// QueryParameters is the other reading, the one deep-link handlers use: a map with names that match
// whatever their case, nothing decoded. TryParseAbsoluteUri takes a link apart into scheme, host, path
// and query.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::UriExtensions {

using QueryParameter = std::pair<std::string, std::optional<std::string>>;

std::vector<QueryParameter> GetQueryParameters(std::string_view uri);

// Compares names whatever the case of their ASCII letters.
struct IgnoreCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};
using QueryParameterMap = std::map<std::string, std::string, IgnoreCaseLess>;

// None when the URI has no query (nothing after a '?', before any '#'). Otherwise the query without
// its '?' split at '&', each piece split at '=' (empty parts dropped in both splits); only pieces of
// exactly a name and a value are kept, a later name replaces an earlier one; nothing is decoded.
std::optional<QueryParameterMap> QueryParameters(std::string_view uri);

// An absolute URI taken apart. Scheme and host are lower-cased (hosts compare as the parser reports
// them); the path is the absolute path as written ("/" when the link has an authority but no path),
// without query or fragment; the query keeps its leading '?' (empty when there is none).
struct AbsoluteUri {
    std::string Text;
    std::string Scheme;
    std::string Host;
    std::string Path;
    std::string Query;
    bool HasAuthority = false; // "scheme://..."
    // The link without its query and fragment: what may be logged of it (a query can carry a secret).
    std::string WithoutQuery() const;
};

// None unless the text is a scheme (a letter, then letters, digits, '+', '-', '.'), ':' and something
// after it, with no blank or control character anywhere. The authority ends at the first '/' or '\' (as
// browsers read web links); a port and a user part are dropped from the host.
std::optional<AbsoluteUri> TryParseAbsoluteUri(std::string_view text);

// Standard URI unescaping: every valid %XX becomes its byte; anything else stays as written.
std::string UnescapeDataString(std::string_view text);

} // namespace ruvo::UriExtensions

#pragma once

// Reads the query of a URI as (key, value) pairs, in query order, repeated keys repeated. Keys and
// values are percent-decoded ("+" stays "+"); a piece without '=' has no value.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::UriExtensions {

using QueryParameter = std::pair<std::string, std::optional<std::string>>;

std::vector<QueryParameter> GetQueryParameters(std::string_view uri);

// Standard URI unescaping: every valid %XX becomes its byte; anything else stays as written.
std::string UnescapeDataString(std::string_view text);

} // namespace ruvo::UriExtensions

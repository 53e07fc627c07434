#pragma once

// A set of names as the wire carries it: one repeated string field, each name added once.

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo::StringSet {

inline std::optional<std::vector<std::string>> ToWire(const std::optional<std::set<std::string>>& names)
{
    if (!names)
        return std::nullopt;
    return std::vector<std::string>(names->begin(), names->end());
}

inline std::optional<std::set<std::string>> FromWire(std::optional<std::vector<std::string>> names)
{
    if (!names)
        return std::nullopt;
    return std::set<std::string>(names->begin(), names->end());
}

} // namespace ruvo::StringSet

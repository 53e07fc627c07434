#pragma once

// Joins path parts with the platform's directory separator, exactly as given: no separator is
// de-duplicated or trimmed, so a caller that passes "dir/" gets "dir//name". Callers build file names
// inside the application data folder this way.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ruvo::PathExtensions {

// The platform's directory separator as a one-character string.
const std::string& Separator();

// A missing part contributes nothing but still gets its separators.
std::string Combine(std::span<const std::optional<std::string>> parts);
std::string Combine(std::initializer_list<std::string_view> parts);

} // namespace ruvo::PathExtensions

#include "services/core/PathExtensions.h"

#include <filesystem>

namespace ruvo::PathExtensions {

const std::string& Separator()
{
    static const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
    return separator;
}

// Each call builds its own text, so unlike a shared builder this is safe from any thread.
std::string Combine(std::span<const std::optional<std::string>> parts)
{
    std::string path;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            path += Separator();
        }
        if (parts[i]) {
            path += *parts[i];
        }
    }
    return path;
}

std::string Combine(std::initializer_list<std::string_view> parts)
{
    std::string path;
    bool first = true;
    for (auto part : parts) {
        if (!first) {
            path += Separator();
        }
        first = false;
        path += part;
    }
    return path;
}

} // namespace ruvo::PathExtensions

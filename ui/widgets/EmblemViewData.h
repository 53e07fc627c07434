#pragma once

#include <cstdint>
#include <string>

namespace ruvo::ui {

// A family emblem to draw: the names of its core, border and decoration parts and the family's level. How the parts
// are drawn belongs to the families screens.
struct EmblemViewData {
    std::string Core;
    std::string Border;
    std::string Decoration;
    std::int32_t Level = 1;
    friend bool operator==(const EmblemViewData&, const EmblemViewData&) = default;
};

} // namespace ruvo::ui

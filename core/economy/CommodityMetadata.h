#pragma once

#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// One key and value of a commodity's metadata.
struct CommodityMetadata {
    std::optional<std::string> Key;
    std::optional<std::string> Value;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &CommodityMetadata::Key), Field(2, &CommodityMetadata::Value));
    }
};
RUVO_WIRE_DECLARE(156, CommodityMetadata);

} // namespace ruvo

#pragma once

#include "core/wire/Record.h"

#include <map>
#include <optional>
#include <string>

namespace ruvo {

// Named byte values the server attaches to an inventory transaction; carried without being
// interpreted. Absent on construction. An entry whose value occurs more than once reads as the
// occurrences joined.
struct InventoryExtraData {
    std::optional<std::map<std::string, Bytes>> Data;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &InventoryExtraData::Data)); }
};
RUVO_WIRE_DECLARE(113, InventoryExtraData);
RUVO_WIRE_DECLARE(1277, KeyValuePair<std::string, Bytes>);

} // namespace ruvo

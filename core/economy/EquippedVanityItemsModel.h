#pragma once

#include "core/wire/Record.h"

#include <map>
#include <optional>
#include <string>

namespace ruvo {

// A player's equipped cosmetic items in the records of server-run games: vanity category key to the
// equipped commodity key. Without field 1, Items stays null.
struct EquippedVanityItemsModel {
    std::optional<std::map<std::string, std::optional<std::string>>> Items;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &EquippedVanityItemsModel::Items)); }
};
RUVO_WIRE_DECLARE(799, EquippedVanityItemsModel);

} // namespace ruvo

#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ruvo {

// A player's equipped cosmetic items: the name of each kind ("VanityDazu", "VanityFrames",
// "VanityGameboards") to the equipped item's commodity key; a kind without an entry means its
// classic item. VanityDazuCopiesOwned picks the shiny-dice tier to show. Embedded in the player,
// friend, profile and suggested-user records so that another player's dice and board can be drawn.
struct EquippedVanityItems {
    using ItemMap = std::map<std::string, std::optional<std::string>>;

    // A new record holds an empty map (not none), also when read without field 1.
    std::optional<ItemMap> Items = ItemMap {};
    std::int32_t UserId = 0;
    std::int32_t VanityDazuCopiesOwned = 0;

    friend bool operator==(const EquippedVanityItems&, const EquippedVanityItems&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &EquippedVanityItems::Items), Field(2, &EquippedVanityItems::UserId),
            Field(3, &EquippedVanityItems::VanityDazuCopiesOwned));
    }
};
RUVO_WIRE_DECLARE(352, EquippedVanityItems);
RUVO_WIRE_DECLARE(353, Response<EquippedVanityItems>);

} // namespace ruvo

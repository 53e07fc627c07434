#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ruvo {

// A user's equipped cosmetic items: vanity type name to the equipped item's commodity key.
struct EquippedVanityItems {
    std::optional<std::map<std::string, std::optional<std::string>>> Items;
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

} // namespace ruvo

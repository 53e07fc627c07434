#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The sale variant assigned to the player: which variant, when the player's sale starts, how many
// seconds it runs and its text. Everything but the text is always written.
struct UserSaleAssignment {
    std::int32_t VariantId = 0;
    DateTime StartTime;
    std::int32_t DurationSeconds = 0;
    std::optional<std::string> SaleMessage;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using U = UserSaleAssignment;
        return Fields(
            Field(1, &U::VariantId), Field(2, &U::StartTime), Field(3, &U::DurationSeconds), Field(4, &U::SaleMessage));
    }
};
RUVO_WIRE_DECLARE(172, UserSaleAssignment);

} // namespace ruvo

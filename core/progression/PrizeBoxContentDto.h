#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One content line of a prize box. The tag "REZ" marks a Ruvo Master card.
struct PrizeBoxContentDto {
    std::optional<std::string> CommodityKey;
    std::int32_t Quantity = 0;
    std::optional<std::string> Tag;
    std::optional<std::vector<std::string>> Tags;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = PrizeBoxContentDto;
        return Fields(Field(1, &C::CommodityKey), Field(2, &C::Quantity), Field(3, &C::Tag), Field(4, &C::Tags));
    }
};
RUVO_WIRE_DECLARE(435, PrizeBoxContentDto);

} // namespace ruvo

#pragma once

#include "core/games/RollCategory.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A category scored with its points and the dice that scored it. Other turn records (the last roll of
// a player, the showdown turn) copy their common fields from it.
struct RollCategoryWithPoints {
    RollCategory Category = RollCategory::Ones;
    std::int32_t Points = 0;
    // Carried for the server; the client neither sets nor reads it.
    std::int32_t DeviceCount = 0;
    std::optional<std::vector<std::int32_t>> Ruvo;
    std::optional<std::vector<std::string>> ActiveBuffIds;
    std::optional<std::string> GameEmoteCommodityKey;

    RollCategoryWithPoints() = default;
    RollCategoryWithPoints(RollCategory category, std::int32_t points)
        : Category(category)
        , Points(points)
    { }

    friend bool operator==(const RollCategoryWithPoints&, const RollCategoryWithPoints&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = RollCategoryWithPoints;
        return Fields(Field(1, &R::Category), Field(2, &R::Points), Field(3, &R::DeviceCount), Field(4, &R::Ruvo),
            Field(5, &R::ActiveBuffIds), Field(6, &R::GameEmoteCommodityKey));
    }
};
RUVO_WIRE_DECLARE(741, RollCategoryWithPoints);

} // namespace ruvo

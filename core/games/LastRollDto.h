#pragma once

#include "core/games/RollCategory.h"
#include "core/games/RollCategoryWithPoints.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The last scored roll of a game or of a player: category, points, dice, active buffs, game emote.
// The category is unchecked on the wire.
struct LastRollDto {
    RollCategory Category = RollCategory::Ones;
    std::int32_t Points = 0;
    std::optional<std::vector<std::int32_t>> Ruvo;
    std::optional<std::vector<std::string>> ActiveBuffIds;
    std::optional<std::string> GameEmoteCommodityKey;

    LastRollDto() = default;
    // Copies the scored category with its points, dice, buffs and emote. std::invalid_argument naming
    // "value" when there is no source.
    explicit LastRollDto(const RollCategoryWithPoints* value);

    std::int32_t CategoryOrdinal() const { return ToInt(Category); }

    friend bool operator==(const LastRollDto&, const LastRollDto&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = LastRollDto;
        return Fields(Field(1, &R::Category), Field(2, &R::Points), Field(3, &R::Ruvo), Field(4, &R::ActiveBuffIds),
            Field(5, &R::GameEmoteCommodityKey));
    }
};
RUVO_WIRE_DECLARE(731, LastRollDto);

} // namespace ruvo

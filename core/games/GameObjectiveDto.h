#pragma once

#include "core/games/GameObjectiveTypeDto.h"
#include "core/games/RollCategory.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The objective of one game-mode game. A game is an objective game when its objective is set and the
// type id is neither unset nor empty; ids compare exactly (case-sensitive).
struct GameObjectiveDto {
    std::optional<std::string> GameObjectiveTypeId;
    // Points for a score objective, otherwise the number of lines, stacks, combos or category scores.
    std::int32_t TargetCount = 0;
    // Set for a category objective only; carried unchecked, also a number that names no category.
    std::optional<RollCategory> TargetCategory;
    std::shared_ptr<GameObjectiveTypeDto> GameObjectiveType;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameObjectiveDto;
        return Fields(Field(1, &R::GameObjectiveTypeId), Field(2, &R::TargetCount), Field(3, &R::TargetCategory),
            Field(4, &R::GameObjectiveType));
    }
};
RUVO_WIRE_DECLARE(754, GameObjectiveDto);

} // namespace ruvo

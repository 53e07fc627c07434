/*
 * Declares a named number with the rule for combining it and the moment it is recorded, plus its
 * wire field list.
 */
#pragma once

#include "core/games/AggregationMethod.h"
#include "core/games/Condition.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One custom statistic of a player in a game.
struct CustomStatistic {
    std::optional<std::string> Name;
    std::int32_t Value = 0;
    // The type needs its ruvo:: prefix because the member has the same name and would hide it
    // inside the struct.
    ruvo::AggregationMethod AggregationMethod = ruvo::AggregationMethod::Add;
    ruvo::Condition Condition = ruvo::Condition::GameOver;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = CustomStatistic;
        return Fields(
            Field(1, &R::Name), Field(2, &R::Value), Field(3, &R::AggregationMethod), Field(4, &R::Condition));
    }
};
RUVO_WIRE_DECLARE(216, CustomStatistic);

} // namespace ruvo

#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One player's result in one game. Known to the wire model; nothing in the client holds it. It is
// abstract on the wire: reading it without an object to fill fails.
struct PlayerSingleGameStats {
    static constexpr bool WireAbstract = true;

    std::int32_t User = 0;
    bool Winner = false;
    bool Looser = false;
    bool Resigned = false;
    std::int64_t Score = 0;
    bool GameCompleted = false;
    bool Tie = false;
    std::optional<std::map<std::string, std::vector<std::int32_t>>> AccumulationStats;
    std::optional<std::map<std::string, std::int32_t>> CountStats;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PlayerSingleGameStats;
        return Fields(Field(1, &R::User), Field(2, &R::Winner), Field(3, &R::Looser), Field(4, &R::Resigned),
            Field(5, &R::Score), Field(6, &R::GameCompleted), Field(7, &R::Tie), Field(8, &R::AccumulationStats),
            Field(9, &R::CountStats));
    }
};
RUVO_WIRE_DECLARE(309, PlayerSingleGameStats);
RUVO_WIRE_DECLARE(1279, KeyValuePair<std::string, std::int32_t>);

} // namespace ruvo

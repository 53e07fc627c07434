#pragma once

#include "core/common/messages/users/PlayerType.h"
#include "core/economy/CommodityCredit.h"
#include "core/games/CustomStatistic.h"
#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ruvo {

// A player's state in a game with custom statistics. Known to the wire model as a top-level record;
// nothing in the client builds or reads it. The three lists start empty rather than null.
struct PlayerStateBase {
    std::int32_t UserId = 0;
    std::int32_t Score = 0;
    std::optional<std::int32_t> ScoreForAward;
    bool HasHiddenGame = false;
    std::optional<DateTime> LastNudgeDate;
    std::optional<std::vector<std::int32_t>> Scores = std::vector<std::int32_t> {};
    std::optional<std::vector<CustomStatistic>> CustomStatistics = std::vector<CustomStatistic> {};
    std::optional<std::vector<CommodityCredit>> Awards = std::vector<CommodityCredit> {};
    ruvo::PlayerType PlayerType = ruvo::PlayerType::Human;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PlayerStateBase;
        return Fields(Field(1, &R::UserId), Field(2, &R::Score), Field(3, &R::ScoreForAward),
            Field(4, &R::HasHiddenGame), Field(5, &R::LastNudgeDate), Field(6, &R::Scores),
            Field(7, &R::CustomStatistics), Field(8, &R::Awards), Field(9, &R::PlayerType));
    }
};
RUVO_WIRE_DECLARE(215, PlayerStateBase);

} // namespace ruvo

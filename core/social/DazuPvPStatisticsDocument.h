#pragma once

#include "core/games/RollCategoriesDocument.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>

namespace ruvo {

// The head-to-head statistics of two players. Only the fields that the rivalry screen reads are here;
// the social messages complete the rest.
struct DazuPvPStatisticsDocument {
    // Games played between the two.
    std::int32_t TotalPlayed = 0;
    // The current run of wins: positive for the player's, negative for the opponent's, 0 for none.
    std::int32_t WinLossStreak = 0;
    std::shared_ptr<RollCategoriesDocument> RollCategories;
    std::shared_ptr<RollCategoriesDocument> OpponentRollCategories;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = DazuPvPStatisticsDocument;
        return Fields(Field(6, &R::TotalPlayed), Field(10, &R::WinLossStreak), Field(19, &R::RollCategories),
            Field(20, &R::OpponentRollCategories));
    }
};
RUVO_WIRE_DECLARE(910, DazuPvPStatisticsDocument);

} // namespace ruvo

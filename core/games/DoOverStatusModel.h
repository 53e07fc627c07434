#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One player's do-over allowance and price, carried per player by every kind of game.
struct DoOverStatusModel {
    std::optional<std::string> CostCommodityCategoryKey;
    std::optional<std::string> CostCommodityKey;
    std::int32_t Cost = 0;
    std::int32_t NumberAvailable = 0;
    std::int32_t FreeNumberAvailable = 0;
    std::int32_t NumberRemainingInGame = 0;
    bool HasGlobalFreeDoOver = false;

    // A do-over may be offered (the gameboard adds its own conditions on the turn).
    bool CanOfferDoOver() const { return NumberRemainingInGame > 0 && NumberAvailable > 0; }
    // Shown as free; otherwise its price is Cost units of CostCommodityKey.
    bool IsShownAsFree() const { return Cost == 0 || HasGlobalFreeDoOver || FreeNumberAvailable > 0; }
    // What asking for one debits and sends as BonusRollsSpent: Cost unless a free do-over is left.
    std::int32_t BonusRollsToSpend() const { return FreeNumberAvailable == 0 && !HasGlobalFreeDoOver ? Cost : 0; }

    friend bool operator==(const DoOverStatusModel&, const DoOverStatusModel&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = DoOverStatusModel;
        return Fields(Field(1, &R::CostCommodityCategoryKey), Field(2, &R::CostCommodityKey), Field(3, &R::Cost),
            Field(4, &R::NumberAvailable), Field(5, &R::FreeNumberAvailable), Field(6, &R::NumberRemainingInGame),
            Field(7, &R::HasGlobalFreeDoOver));
    }
};
RUVO_WIRE_DECLARE(642, DoOverStatusModel);

} // namespace ruvo

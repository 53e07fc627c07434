#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The do-over request of head-to-head, event and family-feast games: the units the client paid for it
// (0 when free).
struct DoOverRequest : Request {
    std::int32_t BonusRollsSpent = 0;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &DoOverRequest::BonusRollsSpent)); }
};
RUVO_WIRE_DECLARE(640, DoOverRequest);

// The price of a do-over in one turn.
struct DoOverCost {
    std::optional<std::string> CostCommodityKey;
    std::int32_t Cost = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &DoOverCost::CostCommodityKey), Field(2, &DoOverCost::Cost));
    }
};
RUVO_WIRE_DECLARE(639, DoOverCost);

// Do-over limits and per-turn prices; carried, and copied by the bonus-roll accounting.
struct DoOverConfig {
    // Turns a classic game has; a price list shorter than that does not count.
    static constexpr std::size_t PricedTurns = 13;

    std::int32_t GameLimit = 0;
    std::int32_t TurnLimit = 0;
    std::int32_t FreeLimit = 0;
    std::optional<std::vector<std::shared_ptr<DoOverCost>>> CostByTurn;

    // A price for every turn: at least 13 entries.
    bool HasCost() const { return CostByTurn && CostByTurn->size() >= PricedTurns; }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &DoOverConfig::GameLimit), Field(2, &DoOverConfig::TurnLimit),
            Field(3, &DoOverConfig::FreeLimit), Field(4, &DoOverConfig::CostByTurn));
    }
};
RUVO_WIRE_DECLARE(638, DoOverConfig);

} // namespace ruvo

#pragma once

#include "core/common/messages/Request.h"
#include "core/games/Roll.h"
#include "core/wire/Record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The requests that ask the server to change a showdown tower game. Each names the tower game; the
// shared base cannot be read or sent by itself. None adds a validity rule. The own fields of the
// members start at 101 or 201, as the server numbers them.
struct MutateGameRequest : Request {
    static constexpr bool WireAbstract = true;

    std::optional<std::string> GameId;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &MutateGameRequest::GameId)); }
};
RUVO_WIRE_DECLARE(815, MutateGameRequest);

// No client code sends it.
struct FinalizeGameRequest : MutateGameRequest {
    static constexpr bool WireAbstract = false;
};
RUVO_WIRE_DECLARE(800, FinalizeGameRequest);

// No client code sends it.
struct ForfeitGameRequest : MutateGameRequest {
    static constexpr bool WireAbstract = false;
};
RUVO_WIRE_DECLARE(803, ForfeitGameRequest);

// A fresh start of the game before it is lost; its price is the game's RewindCost.
struct RewindGameRequest : MutateGameRequest {
    static constexpr bool WireAbstract = false;
};
RUVO_WIRE_DECLARE(825, RewindGameRequest);

// Pays the entry of the current challenge ahead, at the price the client expects.
struct PayAheadRequest : MutateGameRequest {
    static constexpr bool WireAbstract = false;

    // Carried; the client leaves it false.
    bool IncentivizedVideoOverride = false;
    std::optional<std::string> ExpectedEntryCommodityKey;
    std::optional<std::int32_t> ExpectedEntryCost;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PayAheadRequest;
        return Fields(MutateGameRequest::WireFields(), Field(101, &R::IncentivizedVideoOverride),
            Field(102, &R::ExpectedEntryCommodityKey), Field(103, &R::ExpectedEntryCost));
    }
};
RUVO_WIRE_DECLARE(818, PayAheadRequest);

// One showdown turn: the turn count at submission, the rolls, the category scored (its number), the
// validation switch and the name of the feature's start context. The rolls travel flattened, five
// dice per roll, and are held that way: the wire reads one die at a time, and only the whole run
// tells whether it makes whole rolls.
struct PlayTurnRequest : MutateGameRequest {
    static constexpr bool WireAbstract = false;
    static constexpr std::size_t DicePerRoll = 5;
    using RollArray = std::vector<Roll>;

    std::int32_t TurnNumber = 0;
    // Every die of every roll in order, as it travels; none when the turn has no rolls.
    std::optional<std::vector<Roll>> RollsFlattened;
    std::int32_t CategoryId = 0;
    bool DisableRollValidation = false;
    std::optional<std::string> StartContext;

    // One array of five per roll, in roll order; none when the flat list is unset, empty or not a
    // whole number of rolls (so a read run of seven dice gives no rolls).
    std::optional<std::vector<RollArray>> Rolls() const;
    // The sender marks every die of the last roll kept before it sets them.
    void SetRolls(const std::optional<std::vector<RollArray>>& rolls);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PlayTurnRequest;
        return Fields(MutateGameRequest::WireFields(), Field(101, &R::TurnNumber), Field(102, &R::RollsFlattened),
            Field(103, &R::CategoryId), Field(104, &R::DisableRollValidation), Field(105, &R::StartContext));
    }
};
RUVO_WIRE_DECLARE(819, PlayTurnRequest);

// Resets an expired or lost tower game; MaintainPosition keeps the player's place (save progress).
struct ResetExpirationRequest : MutateGameRequest {
    static constexpr bool WireAbstract = false;

    bool MaintainPosition = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(MutateGameRequest::WireFields(), Field(201, &ResetExpirationRequest::MaintainPosition));
    }
};
RUVO_WIRE_DECLARE(823, ResetExpirationRequest);

// The do-over of a showdown tower game, with the units paid for it (0 when free).
struct DoOverMutateGameRequest : MutateGameRequest {
    static constexpr bool WireAbstract = false;

    std::int32_t BonusRollsSpent = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(MutateGameRequest::WireFields(), Field(201, &DoOverMutateGameRequest::BonusRollsSpent));
    }
};
RUVO_WIRE_DECLARE(798, DoOverMutateGameRequest);

} // namespace ruvo

#pragma once

// The requests that change a showdown tower game on the server. They share an abstract base that
// names the game; the derived requests number their own fields from 101 or from 201.

#include "core/common/messages/Request.h"
#include "core/games/Roll.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

struct MutateGameRequest : Request {
    static constexpr bool WireAbstract = true;

    std::optional<std::string> GameId;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &MutateGameRequest::GameId)); }
};
RUVO_WIRE_KEY(815, MutateGameRequest);

// A fresh start of the game before it is lost.
struct RewindGameRequest : MutateGameRequest {
    static constexpr bool WireAbstract = false;
    static constexpr auto WireFields() { return MutateGameRequest::WireFields(); }
};
RUVO_WIRE_KEY(825, RewindGameRequest);

// Pays the entry of the current challenge ahead, at the price the client expects.
struct PayAheadRequest : MutateGameRequest {
    static constexpr bool WireAbstract = false;

    bool IncentivizedVideoOverride = false;
    std::optional<std::string> ExpectedEntryCommodityKey;
    std::optional<std::int32_t> ExpectedEntryCost;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(MutateGameRequest::WireFields(), Field(101, &PayAheadRequest::IncentivizedVideoOverride),
            Field(102, &PayAheadRequest::ExpectedEntryCommodityKey), Field(103, &PayAheadRequest::ExpectedEntryCost));
    }
};
RUVO_WIRE_KEY(818, PayAheadRequest);

// A played turn. The wire carries the dice of every roll, roll by roll (RollsFlattened); Rolls groups
// them five by five.
struct PlayTurnRequest : MutateGameRequest {
    static constexpr bool WireAbstract = false;
    using RollList = std::vector<Roll>;

    std::int32_t TurnNumber = 0;
    std::optional<RollList> RollsFlattened;
    std::int32_t CategoryId = 0;
    bool DisableRollValidation = false;
    // The name of the start context of the showdown play.
    std::optional<std::string> StartContext;

    // One array of five dice per roll, in roll order; none when the dice are absent, empty or not a
    // multiple of five.
    std::optional<std::vector<RollList>> Rolls() const
    {
        if (!RollsFlattened || RollsFlattened->empty() || RollsFlattened->size() % 5 != 0)
            return std::nullopt;
        std::vector<RollList> rolls;
        for (std::size_t at = 0; at < RollsFlattened->size(); at += 5)
            rolls.emplace_back(RollsFlattened->begin() + static_cast<std::ptrdiff_t>(at),
                RollsFlattened->begin() + static_cast<std::ptrdiff_t>(at + 5));
        return rolls;
    }
    void SetRolls(std::optional<std::vector<RollList>> rolls)
    {
        if (!rolls) {
            RollsFlattened.reset();
            return;
        }
        RollList flat;
        for (const auto& roll : *rolls)
            flat.insert(flat.end(), roll.begin(), roll.end());
        RollsFlattened = std::move(flat);
    }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using P = PlayTurnRequest;
        return Fields(MutateGameRequest::WireFields(), Field(101, &P::TurnNumber), Field(102, &P::RollsFlattened),
            Field(103, &P::CategoryId), Field(104, &P::DisableRollValidation), Field(105, &P::StartContext));
    }
};
RUVO_WIRE_KEY(819, PlayTurnRequest);

// Resets a tower game after it expired or was lost; MaintainPosition keeps the player's position.
struct ResetExpirationRequest : MutateGameRequest {
    static constexpr bool WireAbstract = false;

    bool MaintainPosition = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(MutateGameRequest::WireFields(), Field(201, &ResetExpirationRequest::MaintainPosition));
    }
};
RUVO_WIRE_KEY(823, ResetExpirationRequest);

// The do-over (triple replay) of a tower game: the units paid for it, 0 when free.
struct DoOverMutateGameRequest : MutateGameRequest {
    static constexpr bool WireAbstract = false;

    std::int32_t BonusRollsSpent = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(MutateGameRequest::WireFields(), Field(201, &DoOverMutateGameRequest::BonusRollsSpent));
    }
};
RUVO_WIRE_KEY(798, DoOverMutateGameRequest);

} // namespace ruvo

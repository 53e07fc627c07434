#pragma once

// The replies of the league, timed-tournament and Victory Rush routes. Carried empty until the
// competitive messages complete them.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/competitive/TournamentXGameModeDto.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/games/GameDtoV2.h"
#include "core/games/StartContext.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The current league period (completed later).
struct LeaguePeriodResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(981, LeaguePeriodResponse);
RUVO_WIRE_DECLARE(982, Response<LeaguePeriodResponse>);

// The player's league record (completed later).
struct PlayerLeagueInfoResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(984, PlayerLeagueInfoResponse);
RUVO_WIRE_DECLARE(985, Response<PlayerLeagueInfoResponse>);

// One timed tournament. The model holds no reply envelope of it. Its id, game mode and win rewards so far; the
// schedule, entry and scoring fields are skipped on reading until the tournaments read them.
struct TournamentXDto {
    std::optional<std::string> TournamentId;
    std::shared_ptr<TournamentXGameModeDto> GameMode;
    // Granted for each game won; may be absent.
    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> GameWinRewards;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = TournamentXDto;
        return Fields(Field(1, &R::TournamentId), Field(2, &R::GameMode), Field(18, &R::GameWinRewards));
    }
};
RUVO_WIRE_DECLARE(896, TournamentXDto);

// The game of a timed tournament: the reply of the tournament game routes.
struct TournamentXGameResponse {
    std::shared_ptr<GameDtoV2> Game;
    std::optional<std::string> TournamentId;
    bool TournamentHasEnded = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = TournamentXGameResponse;
        return Fields(Field(1, &R::Game), Field(2, &R::TournamentId), Field(3, &R::TournamentHasEnded));
    }
};
RUVO_WIRE_DECLARE(898, TournamentXGameResponse);
RUVO_WIRE_DECLARE(899, Response<TournamentXGameResponse>);

// The start body of a tournament game.
struct TournamentXStartGameRequest : Request {
    std::optional<std::string> ExpectedEntryCommodityKey;
    std::optional<std::int32_t> ExpectedEntryCost;
    ruvo::StartContext StartContext = ruvo::StartContext::Unknown;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = TournamentXStartGameRequest;
        return Fields(
            Field(1, &R::ExpectedEntryCommodityKey), Field(2, &R::ExpectedEntryCost), Field(3, &R::StartContext));
    }
};
RUVO_WIRE_DECLARE(909, TournamentXStartGameRequest);

// The tournament part of an event game's start request.
struct TournamentXRequestData {
    ruvo::StartContext StartContext = ruvo::StartContext::Unknown;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &TournamentXRequestData::StartContext)); }
};
RUVO_WIRE_DECLARE(1062, TournamentXRequestData);

// The player's finished timed tournaments (completed later).
struct TournamentXHistoryResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(901, TournamentXHistoryResponse);
RUVO_WIRE_DECLARE(902, Response<TournamentXHistoryResponse>);

// The standings of one timed tournament (completed later).
struct TournamentXLeaderboardResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(904, TournamentXLeaderboardResponse);
RUVO_WIRE_DECLARE(905, Response<TournamentXLeaderboardResponse>);

// The player's timed tournaments (the other lists completed later).
struct TournamentXPlayerResponse {
    // Offered to the player, active and upcoming.
    std::optional<std::vector<std::shared_ptr<TournamentXDto>>> Tournaments;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &TournamentXPlayerResponse::Tournaments)); }
};
RUVO_WIRE_DECLARE(907, TournamentXPlayerResponse);
RUVO_WIRE_DECLARE(908, Response<TournamentXPlayerResponse>);

// The player's Victory Rush ladder (completed later).
struct VictoryRushResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(921, VictoryRushResponse);
RUVO_WIRE_DECLARE(922, Response<VictoryRushResponse>);

} // namespace ruvo

#pragma once

// The replies of the league, timed-tournament and Victory Rush routes. Carried empty until the
// competitive messages complete them.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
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

// One timed tournament. The model holds no reply envelope of it (completed later).
struct TournamentXDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(896, TournamentXDto);

// The game of a timed tournament (completed later).
struct TournamentXGameResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(898, TournamentXGameResponse);
RUVO_WIRE_DECLARE(899, Response<TournamentXGameResponse>);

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

// The player's timed tournaments (completed later).
struct TournamentXPlayerResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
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

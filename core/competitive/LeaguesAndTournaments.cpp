/*
 * Defines the wire records of the league, timed-tournament and Victory Rush messages, each under
 * the number its header declaration uses. A reply is defined twice, bare and inside Response, and
 * the envelope has a number of its own.
 */
#include "core/competitive/LeaguesAndTournaments.h"

namespace ruvo {

RUVO_WIRE_DEFINE(981, LeaguePeriodResponse);
RUVO_WIRE_DEFINE(982, Response<LeaguePeriodResponse>);
RUVO_WIRE_DEFINE(984, PlayerLeagueInfoResponse);
RUVO_WIRE_DEFINE(985, Response<PlayerLeagueInfoResponse>);
RUVO_WIRE_DEFINE(896, TournamentXDto);
RUVO_WIRE_DEFINE(898, TournamentXGameResponse);
RUVO_WIRE_DEFINE(899, Response<TournamentXGameResponse>);
RUVO_WIRE_DEFINE(909, TournamentXStartGameRequest);
// Does not derive from Request, unlike TournamentXStartGameRequest. StartContext is field 1 here
// but field 3 there.
RUVO_WIRE_DEFINE(1062, TournamentXRequestData);
RUVO_WIRE_DEFINE(901, TournamentXHistoryResponse);
RUVO_WIRE_DEFINE(902, Response<TournamentXHistoryResponse>);
RUVO_WIRE_DEFINE(904, TournamentXLeaderboardResponse);
RUVO_WIRE_DEFINE(905, Response<TournamentXLeaderboardResponse>);
RUVO_WIRE_DEFINE(907, TournamentXPlayerResponse);
RUVO_WIRE_DEFINE(908, Response<TournamentXPlayerResponse>);
RUVO_WIRE_DEFINE(921, VictoryRushResponse);
RUVO_WIRE_DEFINE(922, Response<VictoryRushResponse>);

} // namespace ruvo

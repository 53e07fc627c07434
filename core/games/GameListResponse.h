/*
 * Describes the games-list reply as plain data: a response holds two lists of shared game
 * summaries. The records have no logic beyond WireFields, which pairs members with their field
 * numbers for the wire code. In a summary, optionals and shared pointers start unset, so a missing
 * value stays distinct from zero, while plain ids, counts and flags start at zero or false.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/common/messages/users/PhantomUserType.h"
#include "core/competitive/RankedPlayAnteRewardData.h"
#include "core/games/GameStatus.h"
#include "core/games/LastRollDto.h"
#include "core/games/StartContext.h"
#include "core/games/TournamentType.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The summary of one game in the games list. Fields 7 and 8 (the two players) are not carried yet.
struct GameInfoDto {
    std::optional<std::string> GameId;
    DateTime CreatedDate;
    std::int32_t OpponentUserId = 0;
    std::optional<std::string> OpponentName;
    std::optional<std::string> OpponentDisplayName;
    bool IsYourTurn = false;
    std::optional<std::string> OpponentPictureUrlSmall;
    std::optional<std::string> OpponentPictureUrlMedium;
    // The type is qualified because the member has the same name, which would otherwise hide the
    // type inside the struct. The braces start it at the enum's zero value.
    ruvo::StartContext StartContext {};
    std::optional<DateTime> LastMoveDate;
    std::optional<std::string> LastMove;
    std::shared_ptr<LastRollDto> LastRoll;
    std::int32_t UsersTurn = 0;
    std::int32_t UnreadMessageCount = 0;
    std::uint64_t Version = 0;
    GameStatus Status {};
    std::optional<std::int32_t> SeasonProgress;
    // Unset and 0 are different states here, so test for a value before comparing it with a user
    // id.
    std::optional<std::int32_t> WinningPlayerId;
    std::optional<std::int32_t> ResigningPlayerId;
    std::optional<DateTime> GameOverDate;
    std::optional<std::string> TournamentId;
    std::optional<ruvo::TournamentType> TournamentType;
    std::optional<DateTime> Expiration;
    std::optional<std::int32_t> SitAndGoTierId;
    std::optional<std::string> SitAndGoRoomId;
    std::optional<ruvo::PhantomUserType> PhantomUserType;
    std::optional<std::string> PhantomUserId;
    bool IsRanked = false;
    std::shared_ptr<RankedPlayAnteRewardData> PlayerCreatedRankedPlayAnteRewards;
    std::shared_ptr<RankedPlayAnteRewardData> Player2RankedPlayAnteRewards;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using G = GameInfoDto;
        // The numbers, not the order of declaration, tie members to the wire. Changing one breaks
        // the exchange with a peer that still uses the old number.
        return Fields(Field(1, &G::GameId), Field(2, &G::CreatedDate), Field(3, &G::OpponentUserId),
            Field(4, &G::OpponentName), Field(5, &G::OpponentDisplayName), Field(6, &G::IsYourTurn),
            Field(9, &G::OpponentPictureUrlSmall), Field(10, &G::OpponentPictureUrlMedium), Field(11, &G::StartContext),
            Field(12, &G::LastMoveDate), Field(13, &G::LastMove), Field(14, &G::LastRoll), Field(15, &G::UsersTurn),
            Field(16, &G::UnreadMessageCount), Field(17, &G::Version), Field(18, &G::Status),
            Field(19, &G::SeasonProgress), Field(20, &G::WinningPlayerId), Field(21, &G::ResigningPlayerId),
            Field(22, &G::GameOverDate), Field(23, &G::TournamentId), Field(24, &G::TournamentType),
            Field(25, &G::Expiration), Field(26, &G::SitAndGoTierId), Field(27, &G::SitAndGoRoomId),
            Field(28, &G::PhantomUserType), Field(29, &G::PhantomUserId), Field(30, &G::IsRanked),
            Field(31, &G::PlayerCreatedRankedPlayAnteRewards), Field(32, &G::Player2RankedPlayAnteRewards));
    }
};
RUVO_WIRE_KEY(728, GameInfoDto);

// The reply of POST "games": summaries to show (add or replace) and games to hide. A new reply
// holds two empty lists.
struct GameListResponse {
    // Copying a response copies the pointers, so both copies refer to the same summaries. The
    // element type allows null.
    std::vector<std::shared_ptr<GameInfoDto>> ShowGames;
    std::vector<std::shared_ptr<GameInfoDto>> HideGames;

    static constexpr auto WireFields()
    {
        using namespace wire;
        // Both lists have the same element type, so the field number alone tells a game to show
        // from one to hide.
        return Fields(Field(1, &GameListResponse::ShowGames), Field(2, &GameListResponse::HideGames));
    }
};
RUVO_WIRE_KEY(729, GameListResponse);
RUVO_WIRE_KEY(730, Response<GameListResponse>);

} // namespace ruvo

#pragma once

#include "core/common/messages/users/PhantomUserType.h"
#include "core/competitive/PvPWageringTierDto.h"
#include "core/competitive/RankedPlayAnteRewardData.h"
#include "core/games/GameMode.h"
#include "core/games/GameOutcome.h"
#include "core/games/GameStatus.h"
#include "core/games/LastRollDto.h"
#include "core/games/PlayerDto.h"
#include "core/games/StartContext.h"
#include "core/games/TournamentType.h"
#include "core/social/GiftRewardDto.h"
#include "core/wire/DateTime.h"
#include "core/wire/Decimal.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// One two-player game as the server stores and sends it: players, turn, status and outcome, and the
// terms of the special kinds of head-to-head game.
//
// The client model of a game derives from this record; the writer accepts only a plain GameDto, so a
// model is copied into one before it is written (that is why the type is polymorphic).
struct GameDto {
    GameDto() = default;
    GameDto(const GameDto&) = default;
    GameDto(GameDto&&) = default;
    GameDto& operator=(const GameDto&) = default;
    GameDto& operator=(GameDto&&) = default;
    virtual ~GameDto() = default;

    // An id that starts with "-" marks a local game kept on the device.
    std::optional<std::string> GameId;
    DateTime CreatedDate;
    std::optional<DateTime> GameOverDate;
    std::int32_t CurrentPlayerId = 0;
    std::optional<std::int32_t> WinningPlayerId;
    std::optional<std::int32_t> ResigningPlayerId;
    GameStatus Status {};
    std::optional<std::string> LastMove;
    std::optional<DateTime> LastMoveDate;
    std::shared_ptr<LastRollDto> LastRoll;
    std::shared_ptr<PlayerDto> Player1;
    std::shared_ptr<PlayerDto> Player2;
    bool IsGameAccepted = false;
    std::optional<DateTime> AcceptedDate;
    bool IsRandom = false;
    std::uint64_t Version = 0;
    ruvo::StartContext StartContext {};
    ruvo::GameMode GameMode {};
    std::optional<std::string> TournamentId;
    std::optional<ruvo::TournamentType> TournamentType;
    std::optional<DateTime> Expiration;
    std::optional<std::string> TournamentEntryCommodityKey;
    Decimal TournamentPricePaid;
    std::optional<std::int32_t> SitAndGoTierId;
    std::optional<std::string> SitAndGoRoomId;
    std::optional<ruvo::PhantomUserType> PhantomUserType;
    std::optional<std::string> PhantomUserId;
    bool IsRanked = false;
    std::shared_ptr<RankedPlayAnteRewardData> PlayerCreatedRankedPlayAnteRewards;
    std::shared_ptr<RankedPlayAnteRewardData> Player2RankedPlayAnteRewards;
    std::optional<std::int32_t> TurnTimeLimitMinutes;
    std::optional<DateTime> TimeLimitLastTurnDate;
    std::shared_ptr<GiftRewardDto> Player1Gift;
    std::shared_ptr<GiftRewardDto> Player2Gift;
    std::shared_ptr<PvPWageringTierDto> PvPWageringTier;
    std::optional<std::string> PvPWageringCounterChallengeForGameId;
    std::optional<std::string> TreeClimbKey;
    GameOutcome Outcome {};
    std::optional<std::string> PhantomUserName;
    std::optional<std::string> OpenChallengeClubId;

    bool IsPhantom() const;
    // The gift of the player whose turn it is. A missing Player1 counts as not having the turn.
    bool IsGiftingGame() const;
    // An empty key counts.
    bool IsTreeClimb() const { return TreeClimbKey.has_value(); }

    // The player whose user id is CurrentPlayerId, Player1 first. A missing player matches no id; when
    // neither matches, std::logic_error "Current Player {0} is neither {1} or {2}. GameId: {3}" (a
    // missing player's id and a missing game id show as empty text).
    std::shared_ptr<PlayerDto> GetCurrentPlayer() const;
    // Player2 when Player1 has the turn, Player1 when Player2 has it; otherwise the same error.
    std::shared_ptr<PlayerDto> GetNonCurrentPlayer() const;
    // The player with that user id, Player1 first; otherwise std::logic_error
    // "Player {0} is neither {1} or {2}. GameId: {3}".
    std::shared_ptr<PlayerDto> GetPlayer(std::int32_t userId) const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameDto;
        return Fields(Field(1, &R::GameId), Field(2, &R::CreatedDate), Field(3, &R::GameOverDate),
            Field(4, &R::CurrentPlayerId), Field(5, &R::WinningPlayerId), Field(6, &R::ResigningPlayerId),
            Field(7, &R::Status), Field(8, &R::LastMove), Field(9, &R::LastMoveDate), Field(10, &R::LastRoll),
            Field(11, &R::Player1), Field(12, &R::Player2), Field(13, &R::IsGameAccepted), Field(14, &R::AcceptedDate),
            Field(15, &R::IsRandom), Field(16, &R::Version), Field(17, &R::StartContext), Field(18, &R::GameMode),
            Field(19, &R::TournamentId), Field(20, &R::TournamentType), Field(21, &R::Expiration),
            Field(22, &R::TournamentEntryCommodityKey), Field(23, &R::TournamentPricePaid),
            Field(24, &R::SitAndGoTierId), Field(25, &R::SitAndGoRoomId), Field(26, &R::PhantomUserType),
            Field(27, &R::PhantomUserId), Field(28, &R::IsRanked), Field(29, &R::PlayerCreatedRankedPlayAnteRewards),
            Field(30, &R::Player2RankedPlayAnteRewards), Field(31, &R::TurnTimeLimitMinutes),
            Field(32, &R::TimeLimitLastTurnDate), Field(35, &R::Player1Gift), Field(36, &R::Player2Gift),
            Field(37, &R::PvPWageringTier), Field(38, &R::PvPWageringCounterChallengeForGameId),
            Field(39, &R::TreeClimbKey), Field(40, &R::Outcome), Field(41, &R::PhantomUserName),
            Field(42, &R::OpenChallengeClubId));
    }
};
RUVO_WIRE_DECLARE(725, GameDto);

} // namespace ruvo

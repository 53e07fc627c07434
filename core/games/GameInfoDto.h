#pragma once

#include "core/common/messages/users/PhantomUserType.h"
#include "core/competitive/PvPWageringTierDto.h"
#include "core/competitive/RankedPlayAnteRewardData.h"
#include "core/competitive/RankedPlayRankModel.h"
#include "core/economy/EquippedVanityItems.h"
#include "core/games/EndGameRewardContext.h"
#include "core/games/GameDto.h"
#include "core/games/GameOutcome.h"
#include "core/games/GameStatus.h"
#include "core/games/LastRollDto.h"
#include "core/games/PlayerDto.h"
#include "core/games/StartContext.h"
#include "core/games/TournamentType.h"
#include "core/progression/RewardModel.h"
#include "core/social/GiftRewardDto.h"
#include "core/social/PresenceDto.h"
#include "core/social/RivalryDto.h"
#include "core/social/UserPicture.h"
#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One player of a games-list summary. Made from a player record, it shares that record's nested
// objects; the lobby shows the turns remaining from TurnCount.
struct PlayerInfoDto {
    std::int32_t UserId = 0;
    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    std::int32_t Score = 0;
    std::optional<std::string> PictureUrlSmall;
    std::optional<std::string> PictureUrlMedium;
    std::optional<std::string> PictureUrlLarge;
    // Carried only.
    std::optional<std::string> Skin;
    std::int32_t Level = 0;
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems;
    std::shared_ptr<RankedPlayRankModel> RankedPlayRank;
    std::shared_ptr<LastRollDto> LastRoll;
    std::int32_t TurnCount = 0;
    std::shared_ptr<PresenceDto> Presence;
    std::shared_ptr<ruvo::UserPicture> UserPicture;

    PlayerInfoDto() = default;
    // Skin stays null and TurnCount 0.
    explicit PlayerInfoDto(const PlayerDto& player);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PlayerInfoDto;
        return Fields(Field(1, &R::UserId), Field(2, &R::Name), Field(3, &R::DisplayName), Field(4, &R::Score),
            Field(5, &R::PictureUrlSmall), Field(6, &R::PictureUrlMedium), Field(7, &R::PictureUrlLarge),
            Field(8, &R::Skin), Field(9, &R::Level), Field(10, &R::EquippedVanityItems), Field(11, &R::RankedPlayRank),
            Field(12, &R::LastRoll), Field(13, &R::TurnCount), Field(14, &R::Presence), Field(15, &R::UserPicture));
    }
};
RUVO_WIRE_DECLARE(737, PlayerInfoDto);

// The summary of one game in the player's games list, far smaller than the game record. Only
// TournamentType is checked on the wire; status, start context, phantom kind and outcome pass any number.
struct GameInfoDto {
    using RewardList = std::optional<std::vector<RewardModel>>;

    std::optional<std::string> GameId;
    DateTime CreatedDate;
    std::int32_t OpponentUserId = 0;
    std::optional<std::string> OpponentName;
    std::optional<std::string> OpponentDisplayName;
    bool IsYourTurn = false;
    std::shared_ptr<PlayerInfoDto> Player1;
    std::shared_ptr<PlayerInfoDto> Player2;
    std::optional<std::string> OpponentPictureUrlSmall;
    std::optional<std::string> OpponentPictureUrlMedium;
    ruvo::StartContext StartContext {};
    std::optional<DateTime> LastMoveDate;
    std::optional<std::string> LastMove;
    std::shared_ptr<LastRollDto> LastRoll;
    // Carried only.
    std::int32_t UsersTurn = 0;
    std::int32_t UnreadMessageCount = 0;
    // Sent back in the games-list request.
    std::uint64_t Version = 0;
    GameStatus Status {};
    // Carried only.
    std::optional<std::int32_t> SeasonProgress;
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
    std::optional<std::int32_t> TurnTimeLimitMinutes;
    std::optional<DateTime> TimeLimitLastTurnDate;
    std::shared_ptr<ruvo::EndGameRewardContext> EndGameRewardContext;
    // A key that repeats fails the read.
    std::optional<std::map<std::string, RewardList>> CommunityEventsPvPRewards;
    std::shared_ptr<PvPWageringTierDto> PvPWageringTier;
    std::shared_ptr<GiftRewardDto> Player1Gift;
    std::shared_ptr<GiftRewardDto> Player2Gift;
    std::optional<std::string> TreeClimbKey;
    GameOutcome Outcome {};
    bool IsRandom = false;
    std::shared_ptr<RivalryDto> Rivalry;
    std::optional<std::string> PhantomUserName;

    GameInfoDto() = default;
    // A summary of a full game record: the game's identity, dates, status, outcome and terms, and a new
    // player summary for each player present (nested objects shared). The games manager fills the rest.
    explicit GameInfoDto(const GameDto& game);

    // Over unless requested, playing or searching; any other number counts as over. Expired is over
    // here, unlike the game record's own test.
    bool IsGameOver() const;
    bool IsPhantom() const;
    // Either player's gift counts.
    bool IsGiftingGame() const;
    // An empty key counts.
    bool IsTreeClimb() const { return TreeClimbKey.has_value(); }

    // "[GameInfoDto Status=... OpponentName=... IsYourTurn=... LastMove=... LastRoll=...]"
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameInfoDto;
        return Fields(Field(1, &R::GameId), Field(2, &R::CreatedDate), Field(3, &R::OpponentUserId),
            Field(4, &R::OpponentName), Field(5, &R::OpponentDisplayName), Field(6, &R::IsYourTurn),
            Field(7, &R::Player1), Field(8, &R::Player2), Field(9, &R::OpponentPictureUrlSmall),
            Field(10, &R::OpponentPictureUrlMedium), Field(11, &R::StartContext), Field(12, &R::LastMoveDate),
            Field(13, &R::LastMove), Field(14, &R::LastRoll), Field(15, &R::UsersTurn),
            Field(16, &R::UnreadMessageCount), Field(17, &R::Version), Field(18, &R::Status),
            Field(19, &R::SeasonProgress), Field(20, &R::WinningPlayerId), Field(21, &R::ResigningPlayerId),
            Field(22, &R::GameOverDate), Field(23, &R::TournamentId), Field(24, &R::TournamentType),
            Field(25, &R::Expiration), Field(26, &R::SitAndGoTierId), Field(27, &R::SitAndGoRoomId),
            Field(28, &R::PhantomUserType), Field(29, &R::PhantomUserId), Field(30, &R::IsRanked),
            Field(31, &R::PlayerCreatedRankedPlayAnteRewards), Field(32, &R::Player2RankedPlayAnteRewards),
            Field(33, &R::TurnTimeLimitMinutes), Field(34, &R::TimeLimitLastTurnDate),
            Field(35, &R::EndGameRewardContext), Field(36, &R::CommunityEventsPvPRewards),
            Field(39, &R::PvPWageringTier), Field(40, &R::Player1Gift), Field(41, &R::Player2Gift),
            Field(42, &R::TreeClimbKey), Field(43, &R::Outcome), Field(44, &R::IsRandom), Field(45, &R::Rivalry),
            Field(46, &R::PhantomUserName));
    }
};
RUVO_WIRE_DECLARE(728, GameInfoDto);

// The games the client already holds, by id with the version it holds.
struct GameVersionDto {
    std::optional<std::string> GameId;
    std::uint64_t Version = 0;

    friend bool operator==(const GameVersionDto&, const GameVersionDto&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GameVersionDto::GameId), Field(2, &GameVersionDto::Version));
    }
};
RUVO_WIRE_DECLARE(214, GameVersionDto);

} // namespace ruvo

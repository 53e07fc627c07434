/*
 * Builds the games-list summaries from full records, answers questions about them and gives their
 * log text and wire registrations. The game constructor makes a new player summary for each player
 * through the player constructor, while nested objects stay shared with the source record. A
 * change made through such a shared object is therefore seen in both.
 */
#include "core/games/GameInfoDto.h"

#include "core/games/GameListRequest.h"

#include <string>

namespace ruvo {

PlayerInfoDto::PlayerInfoDto(const PlayerDto& player)
    : UserId(player.UserId)
    , Name(player.Name)
    , DisplayName(player.DisplayName)
    , Score(player.Score)
    , PictureUrlSmall(player.PictureUrlSmall)
    , PictureUrlMedium(player.PictureUrlMedium)
    , PictureUrlLarge(player.PictureUrlLarge)
    , Level(player.Level)
    , EquippedVanityItems(player.EquippedVanityItems)
    , RankedPlayRank(player.RankedPlayRank)
    , LastRoll(player.LastRoll)
    , Presence(player.Presence)
    , UserPicture(player.UserPicture)
{ }

// The opponent fields, IsYourTurn, UnreadMessageCount and Version are not taken from the game and
// keep their defaults until a caller sets them.
GameInfoDto::GameInfoDto(const GameDto& game)
    : GameId(game.GameId)
    , Player1(game.Player1 ? std::make_shared<PlayerInfoDto>(*game.Player1) : nullptr)
    , Player2(game.Player2 ? std::make_shared<PlayerInfoDto>(*game.Player2) : nullptr)
    , LastMoveDate(game.LastMoveDate)
    , LastMove(game.LastMove)
    , LastRoll(game.LastRoll)
    , Status(game.Status)
    , WinningPlayerId(game.WinningPlayerId)
    , ResigningPlayerId(game.ResigningPlayerId)
    , GameOverDate(game.GameOverDate)
    , Expiration(game.Expiration)
    , SitAndGoTierId(game.SitAndGoTierId)
    , SitAndGoRoomId(game.SitAndGoRoomId)
    , PhantomUserType(game.PhantomUserType)
    , PhantomUserId(game.PhantomUserId)
    , IsRanked(game.IsRanked)
    , TurnTimeLimitMinutes(game.TurnTimeLimitMinutes)
    , TimeLimitLastTurnDate(game.TimeLimitLastTurnDate)
    , PvPWageringTier(game.PvPWageringTier)
    , Player1Gift(game.Player1Gift)
    , Player2Gift(game.Player2Gift)
    , TreeClimbKey(game.TreeClimbKey)
    , Outcome(game.Outcome)
    , IsRandom(game.IsRandom)
{ }

bool GameInfoDto::IsGameOver() const
{
    // Bit s-1 for the statuses 1 to 8: Rejected, Won, Tied, Resigned and Expired are over.
    const auto status = static_cast<std::int32_t>(Status);
    // Keeps the shift below within 0 to 7; a negative or too large shift count would be undefined.
    if (status < 1 || status > 8) {
        return true;
    }
    // Status 2 tests bit 1 of 0x7A, which is set, so the game is over. Status 3 tests bit 2, which
    // is clear, so it is not.
    return ((0x7Au >> (status - 1)) & 1u) != 0;
}

bool GameInfoDto::IsPhantom() const
{
    // Both parts are needed: a kind without an id, or an id without a kind, is not a phantom.
    return PhantomUserType.has_value() && PhantomUserId.has_value() && !PhantomUserId->empty();
}

bool GameInfoDto::IsGiftingGame() const
{
    return Player1Gift != nullptr || Player2Gift != nullptr;
}

std::string GameInfoDto::ToString() const
{
    // Null texts print as nothing, and a roll shows only its type name, not its points.
    return "[GameInfoDto Status=" + wire::EnumToString(Status) + " OpponentName=" + OpponentName.value_or("")
        + " IsYourTurn=" + (IsYourTurn ? "True" : "False") + " LastMove=" + LastMove.value_or("")
        + " LastRoll=" + (LastRoll ? "LastRollDto" : "") + "]";
}

std::string GameListResponse::ToString() const
{
    // A null list and an empty one both print 0.
    return "[GamesListResponse ShowGames=" + std::to_string(ShowGames ? ShowGames->size() : 0)
        + " HideGames=" + std::to_string(HideGames ? HideGames->size() : 0) + "]";
}

RUVO_WIRE_DEFINE(737, PlayerInfoDto);
RUVO_WIRE_DEFINE(728, GameInfoDto);
RUVO_WIRE_DEFINE(214, GameVersionDto);

} // namespace ruvo

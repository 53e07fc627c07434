/*
 * Answers questions about a game from its summary record: what kind it is, who the opponent is,
 * who won or resigned, and which name, presence tag or result picture to show. Most answers about
 * players rest on comparing a player id with the logged-in user, looked up afresh at each call.
 * The opponent fields of a summary are filled by Populate and can then be overridden with a
 * phantom's name by UpdateClientFields; the tests for an opponent's win or resignation read those
 * fields. Separate helpers convert a tournament's game mode and check server replies, logging why
 * a reply failed.
 */
#include "game/model/GameSummaryHelpers.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/competitive/TournamentXGameModeDto.h"
#include "services/network/LoggedInUser.h"

#include <functional>
#include <mutex>

namespace ruvo {

bool GameDataUpdateEvent::IsGameboardTurnUpdateProperty(GameDataUpdateContext context)
{
    switch (context) {
    case GameDataUpdateContext::PreTurnSubmitted:
    case GameDataUpdateContext::TurnSubmitted:
    case GameDataUpdateContext::NewOpponentTurn:
    case GameDataUpdateContext::TripleReplay:
    case GameDataUpdateContext::StarsRespin:
    case GameDataUpdateContext::StarsNudge:
        return true;
    // A context added to the enum later counts as no turn update until it is listed above.
    default:
        return false;
    }
}

bool GameInfoComparer::Equals(const GameInfoDto* x, const GameInfoDto* y) const
{
    if (!x || !y) {
        // At least one pointer is null here, so this is true just when both are.
        return x == y;
    }
    return x->GameId == y->GameId;
}

std::size_t GameInfoComparer::GetHashCode(const GameInfoDto* item) const
{
    // A null summary and one without an id both hash as 0 though Equals tells them apart; that is
    // a permitted collision.
    return item && item->GameId ? std::hash<std::string> {}(*item->GameId) : 0;
}

namespace GameInfoExtensions {
namespace {
// Both ids must be present before they are compared, so a missing player id never matches a
// missing login.
bool IsDeviceUser(std::optional<std::int32_t> id)
{
    auto device = ILoggedInUser::Current();
    return id && device && *id == *device;
}

// The name of a phantom opponent invited through the social network, or none for other games.
std::optional<std::string> PhantomName(
    bool isPhantom, std::optional<PhantomUserType> type, const std::optional<std::string>& name)
{
    // A phantom whose type is missing also differs from Facebook and gets no name here.
    if (!isPhantom || type != PhantomUserType::Facebook) {
        return std::nullopt;
    }
    // Built-in English default until localized text tables exist.
    return name && !name->empty() ? *name : std::string("FB Friend");
}
} // namespace

bool IsLocalGame(const GameInfoDto& game)
{
    return game.GameId && game.GameId->starts_with("-");
}

bool IsPvpGame(const GameInfoDto& game)
{
    // A wagering tier does not exclude a game here; IsRegularPvpGame adds that test.
    return !game.TournamentId && !game.SitAndGoTierId && !game.IsTreeClimb() && !game.IsGiftingGame() && !game.IsRanked;
}

bool IsRegularPvpGame(const GameInfoDto& game)
{
    return IsPvpGame(game) && !game.PvPWageringTier;
}

bool IsTournament(const GameInfoDto& game)
{
    return game.TournamentId.has_value();
}

bool IsSitAndGo(const GameInfoDto& game)
{
    return game.SitAndGoTierId.has_value();
}

std::shared_ptr<PlayerInfoDto> GetOpponentPlayerInfo(const GameInfoDto& game)
{
    // With user 10 logged in, players 10 and 20 give Player2, and players 20 and 10 give Player1.
    // With nobody logged in, Player1 is returned whenever it is set.
    if (game.Player1 && !IsDeviceUser(game.Player1->UserId)) {
        return game.Player1;
    }
    return game.Player2;
}

void Populate(GameInfoDto& game)
{
    auto opponent = GetOpponentPlayerInfo(game);
    // Opponent fields filled earlier stay as they are when there is no opponent. Otherwise each
    // one below is overwritten, even by a value the opponent lacks.
    if (!opponent) {
        return;
    }
    game.OpponentName = opponent->Name;
    game.OpponentDisplayName = opponent->DisplayName;
    game.OpponentPictureUrlSmall = opponent->PictureUrlSmall;
    game.OpponentPictureUrlMedium = opponent->PictureUrlMedium;
    game.OpponentUserId = opponent->UserId;
}

void UpdateClientFields(GameInfoDto& game)
{
    auto name = PhantomName(game.IsPhantom(), game.PhantomUserType, game.PhantomUserName);
    if (!name) {
        return;
    }
    game.OpponentName = name;
    game.OpponentDisplayName = name;
    // The player record gets the name too, so a later Populate that takes Player2 as the opponent
    // copies the same name instead of undoing this one.
    if (game.Player2) {
        game.Player2->Name = name;
        game.Player2->DisplayName = name;
    }
}

void UpdateClientFields(GameDto& game)
{
    auto name = PhantomName(game.IsPhantom(), game.PhantomUserType, game.PhantomUserName);
    // Unlike the summary overload, this one writes to Player2 alone, so without that player there
    // is nothing to do.
    if (!name || !game.Player2) {
        return;
    }
    game.Player2->Name = name;
    game.Player2->DisplayName = name;
}

std::shared_ptr<PresenceDto> GetOpponentPresence(const GameInfoDto& game)
{
    auto opponent = GetOpponentPlayerInfo(game);
    return opponent ? opponent->Presence : nullptr;
}

std::string GetOpponentPresenceString(const GameInfoDto& game)
{
    const auto presence = GetOpponentPresence(game);
    // A missing presence is treated as Unknown, which ends in the empty string.
    switch (presence ? presence->Status : PresenceStatus::Unknown) {
    case PresenceStatus::Yellow:
        return "<sprite name=\"PresenceYellow\">";
    case PresenceStatus::Green:
        return "<sprite name=\"PresenceGreen\">";
    default:
        return std::string();
    }
}

bool CanShowAcceptPvpWageringGamePopUp(const GameInfoDto& game)
{
    // The offer is shown to the player in the second seat while the game is still only requested;
    // the first player and randomly matched games do not get it.
    return game.PvPWageringTier && game.Status == GameStatus::Requested && game.Player2
        && IsDeviceUser(game.Player2->UserId) && !game.IsRandom;
}

bool OpponentResigned(const GameInfoDto& game)
{
    // The id must be present before it is dereferenced. It is compared with the summary's
    // OpponentUserId, one of the fields Populate fills, and not with the player records.
    return game.Status == GameStatus::Resigned && game.ResigningPlayerId
        && *game.ResigningPlayerId == game.OpponentUserId;
}

bool OpponentWon(const GameInfoDto& game)
{
    return game.Status == GameStatus::Won && game.WinningPlayerId && *game.WinningPlayerId == game.OpponentUserId;
}

bool DeviceUserResigned(const GameInfoDto& game)
{
    return game.Status == GameStatus::Resigned && IsDeviceUser(game.ResigningPlayerId);
}

bool DeviceUserWon(const GameInfoDto& game)
{
    return game.Status == GameStatus::Won && IsDeviceUser(game.WinningPlayerId);
}

std::optional<std::string> OpponentPreferredName(const GameInfoDto& game)
{
    return game.OpponentDisplayName ? game.OpponentDisplayName : game.OpponentName;
}

std::shared_ptr<uikit::Sprite> GetWageringResultsSprite(const GameInfoDto& game)
{
    const auto* assets = CommonServiceFactory::GetServiceIfExists<IPvpWageringAssetsManager>();
    // This comes before the game-over test, so even an unfinished game can trigger the one
    // warning.
    if (!assets) {
        // Until the wagering feature registers its art, no game has a result picture; said once.
        static std::once_flag told;
        std::call_once(told, [] {
            LogManager::Instance().GetLogger()->Warn(
                "No wagering art service is registered: wagering games show no result picture");
        });
        return nullptr;
    }
    // Must precede the switch: its default branch would give a game still being played the
    // won-and-lost picture.
    if (!game.IsGameOver()) {
        return nullptr;
    }
    switch (game.Status) {
    case GameStatus::Rejected:
        return assets->WagerDecline();
    case GameStatus::Tied:
        return assets->WagerTie();
    // Covers games that ended by a win, a resignation or expiry.
    default:
        return assets->WagerWinLose();
    }
}
} // namespace GameInfoExtensions

namespace GameModeExtensions {
std::shared_ptr<GameModeTypeDto> ToGameModeTypeDto(const std::shared_ptr<TournamentXGameModeDto>& gameMode)
{
    if (!gameMode) {
        return nullptr;
    }
    auto dto = std::make_shared<GameModeTypeDto>();
    dto->Name = gameMode->Name;
    // The mode's type becomes the id of the description; the mode's own GameModeId is not carried
    // over.
    dto->GameModeTypeId = gameMode->GameModeType;
    dto->IconUrl = gameMode->IconUrl;
    dto->HeaderArtUrl = gameMode->HeaderArtUrl;
    dto->FtueVideoUrl = gameMode->GameModeTypeFtueVideoUrl;
    return dto;
}
} // namespace GameModeExtensions

namespace ResponseExtensions {
void LogFailure(const std::string& text, LogLevel level, bool surpressLogs)
{
    // Suppression silences the log and nothing else; the callers still return false.
    if (!surpressLogs) {
        LogManager::Instance().GetLogger()->Log(level, text);
    }
}

// Tests for a null reply, then an error, then the success flag, and logs the first that applies.
// The error comes before the flag so that a reply with both is logged with its code and message.
bool RequestSucceeded(
    const Response<>* reply, std::string_view standardWarningMessage, LogLevel level, bool surpressLogs)
{
    std::string text(standardWarningMessage);
    if (!reply) {
        LogFailure(text + ", Response Was Null.", level, surpressLogs);
        return false;
    }
    if (reply->Error) {
        // With the warning "Failed to forfeit", code 42 and message "bad" this logs "Failed to
        // forfeit, ErrorCode: 42 - bad". A missing message leaves the text after the dash empty.
        LogFailure(text + ", ErrorCode: " + std::to_string(reply->Error->ErrorCode) + " - "
                + reply->Error->Message.value_or(""),
            level, surpressLogs);
        return false;
    }
    // A reply that says it failed is a failure even without an error.
    if (!reply->IsSuccess) {
        LogFailure(text + ", Response Was Not Successful.", level, surpressLogs);
        return false;
    }
    return true;
}
} // namespace ResponseExtensions

} // namespace ruvo

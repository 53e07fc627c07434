// The analytics catalogue of games: games started, turns played or refused, the game list, game ends and their
// dismissal, load errors and league promotion, with the result texts of game ends.

#include "features/analytics/VavoDidoduzozCatalogue.h"

#include "core/common/CommonServiceFactory.h"
#include "core/competitive/Towers.h"
#include "core/games/GameDtoV2.h"
#include "core/games/GamePlayerBaseDto.h"
#include "core/live_events/GameEventResponse.h"
#include "features/collections/IREZCollectionManager.h"
#include "features/survivor/ISurvivorManager.h"
#include "features/world/IZaveVirerManager.h"
#include "game/gameboard/GameEventTypeExtensions.h"
#include "services/account/UserService.h"

namespace ruvo::ui {

namespace {

// Empty when there is no user service or it holds no user. ByPlayer then counts any id it is given
// as somebody else's, since a present id never equals an empty optional.
std::optional<std::int32_t> DevicePlayerId()
{
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    if (!users || !users->User())
        return std::nullopt;
    return users->User()->Id;
}

// "player_..." when the id is the device player's, "<other>..." otherwise; "unknown" without an id.
std::string ByPlayer(const std::optional<std::int32_t>& id, const char* own, const char* other)
{
    // This check has to come first: two empty optionals compare equal, so a missing id with no
    // device user would otherwise pass for the device player's own.
    if (!id)
        return VavoDidoduzoz::DefaultGameOverResult;
    // With device player 7, id 7 gives the own text and id 8 the other one.
    return id == DevicePlayerId() ? own : other;
}

// Game ends and their dismissal both use this test, so the two reports agree on which event types
// belong to this mode.
bool IsZaveVirerType(GameEventType type)
{
    return type == GameEventType::ZaveVirerLobby || type == GameEventType::ZaveVirerPtr;
}

} // namespace

// Unpacks the game for the overload below, which picks the one id that matters for the status.
// Player2 is taken as the player who declined a rejected game.
std::string VavoDidoduzoz::GetGameOverResult(const GameDto* game)
{
    if (!game)
        return DefaultGameOverResult;
    // Stays empty when the game has no second player, so a rejected game then reports the default
    // result instead of blaming either side.
    std::optional<std::int32_t> declining;
    if (game->Player2)
        declining = game->Player2->UserId;
    return GetGameOverResult(game->Status, game->WinningPlayerId, game->ResigningPlayerId, declining);
}

// Each status reads at most one of the ids, so callers may leave the others empty. For a won game
// with winner 7, device player 7 gets "player_won" and device player 8 gets "player_lost". The id
// that belongs to the status must be present, or the default result comes back.
std::string VavoDidoduzoz::GetGameOverResult(GameStatus status, std::optional<std::int32_t> winningPlayerId,
    std::optional<std::int32_t> resigningPlayerId, std::optional<std::int32_t> decliningPlayerId)
{
    switch (status) {
    case GameStatus::Rejected:
        return ByPlayer(decliningPlayerId, "player_declined", "opponent_declined");
    case GameStatus::Won:
        return ByPlayer(winningPlayerId, "player_won", "player_lost");
    case GameStatus::Tied:
        return "tied";
    case GameStatus::Resigned:
        return ByPlayer(resigningPlayerId, "player_forfeited", "opponent_forfeited");
    // A status that is not an end of the game has no result text of its own.
    default:
        return DefaultGameOverResult;
    }
}

// Needs no ids: the status itself already says whether the player won or lost.
std::string VavoDidoduzoz::GetGameOverResult(PvEGameStatus status)
{
    switch (status) {
    case PvEGameStatus::Won:
        return "player_won";
    case PvEGameStatus::Tied:
        return "tied";
    case PvEGameStatus::Lost:
        return "player_lost";
    default:
        return DefaultGameOverResult;
    }
}

namespace catalogue {

void Track(Service& service, const GameStartedEvent& event)
{
    service.TrackEvent("game_start", VavoDidoduzoz::IsLeanplumTrackingEnabled(),
        {"game_type", event.GameType, "start_context", event.StartContext, "tier_id", event.TierId, "game_id",
            event.GameId, "player_id", event.PlayerId, "player_type", event.PlayerType});
}

void Track(Service& service, const PvPGameStartedEvent&)
{
    service.TrackEvent("pvp_game_started", VavoDidoduzoz::IsLeanplumTrackingEnabled());
}

void Track(Service& service, const PlayedTurnEvent& event)
{
    // "is_losing" is the plain negation of IsWinning, so a turn that is not flagged as winning
    // counts as losing, whatever the score.
    service.TrackEvent("turn_submitted", VavoDidoduzoz::IsLeanplumTrackingEnabled(),
        {"turn_number", static_cast<std::int32_t>(event.TurnNumber), "is_losing", !event.IsWinning});
}

void Track(Service& service, const GamesListUpdatedEvent& event)
{
    service.TrackEvent("games_list_updated", false,
        {"pvp_your_turn", event.NumPvPYourTurnGames, "pvp_their_turn", event.NumPvPTheirTurnGames,
            "tournament_your_turn", event.NumTournamentYourTurnGames});
}

// Works out the result text first, then picks the report by mode: a survivor game may send one of
// two events or none, an ordinary game sends the result alone, and tower and ZaveVirer games add
// the boss and the tower.
void Track(Service& service, const GameOverEvent& event)
{
    const bool marketing = VavoDidoduzoz::IsLeanplumTrackingEnabled();
    std::string result = VavoDidoduzoz::DefaultGameOverResult;
    // The V2 data wins when both are set, and only its status is used. With neither, the result
    // keeps its default text and the event can still go out.
    if (event.GameDtoV2)
        result = VavoDidoduzoz::GetGameOverResult(event.GameDtoV2->Status);
    else if (event.GameDto)
        result = VavoDidoduzoz::GetGameOverResult(event.GameDto.get());

    if (event.EventType == GameEventType::Survivor) {
        const auto* survivor = CommonServiceFactory::GetSeam<ISurvivorManager>();
        // A missing response or event id becomes an empty id for the lookup, so the decision rests
        // on what the manager answers.
        const auto eventId = event.GameResponse ? event.GameResponse->EventId.value_or(std::string()) : std::string();
        const auto status = survivor ? survivor->GetPlayerStatusFromEventId(eventId) : std::nullopt;
        // Without a status it cannot be told whether the player is out or only finished a round,
        // so nothing is sent.
        if (!status)
            return;
        // Only a player who is out has ended the game; any other status reports the end of a
        // round, with the same result parameter.
        service.TrackEvent(*status == SurvivorPlayerStatus::Out ? "game_ended" : "survivor_round_ended", marketing,
            {"result", result});
        return;
    }
    // The tower mode is recognised by the game type, the ZaveVirer mode by the event type, so both
    // fields have to be looked at.
    const bool tower = event.GameType == GameType::DMS;
    if (!tower && !IsZaveVirerType(event.EventType)) {
        service.TrackEvent("game_ended", marketing, {"result", result});
        return;
    }
    std::string againstBoss;
    std::string againstTower;
    // A tower game's master and tower come with its game data, which the towers' game data does not carry yet: both
    // stay empty, as for a tower game whose opponent data is missing.
    if (!tower && event.GameResponse && event.GameResponse->EventId && !event.GameResponse->EventId->empty()) {
        const auto& eventId = *event.GameResponse->EventId;
        // Set before the lookups below, so the tower is still reported when the world event, the
        // collection or the card cannot be found.
        againstTower = eventId;
        const auto& game = event.GameResponse->Game;
        const auto* world = CommonServiceFactory::GetSeam<IZaveVirerManager>();
        // The opponent is checked here, not only the manager: a non-null worldEvent therefore
        // implies that game->Opponent may be dereferenced in the card lookup below. Keep that
        // condition if this line changes.
        const auto worldEvent = game && game->Opponent && world ? world->GetEventDtoFromId(eventId) : nullptr;
        if (worldEvent && !worldEvent->RezAlbumId.empty()) {
            const auto* collections = CommonServiceFactory::GetSeam<IREZCollectionManager>();
            const auto card = collections ? collections->GetCardIdFromREZName(
                                  worldEvent->RezAlbumId, game->Opponent->DisplayName.value_or(std::string()))
                                          : std::nullopt;
            // The boss is reported by card id, not by display name; no matching card leaves it
            // empty.
            againstBoss = card.value_or(std::string());
        }
    }
    // Both keys are sent even when their values are empty, so these modes keep one parameter set.
    service.TrackEvent(
        "game_ended", marketing, {"result", result, "against_boss", againstBoss, "against_tower", againstTower});
}

void Track(Service& service, const DMSGameOverEvent& event)
{
    // Two pointers lead to the id, and both are checked; a gap anywhere on the way gives an empty
    // tower.
    const std::string tower
        = event.Tower && event.Tower->Tower ? event.Tower->Tower->Id.value_or(std::string()) : std::string();
    service.TrackEvent("game_ended", VavoDidoduzoz::IsLeanplumTrackingEnabled(),
        {"result", VavoDidoduzoz::GetGameOverResult(event.GameStatus), "against_boss", event.DMSOpponentId,
            "against_tower", tower});
}

void Track(Service& service, const GameOverAcceptedEvent& event)
{
    // Without the game only the winner is known. Won and tied games still get their text, but a
    // rejected or resigned one falls back to the default because its id is passed as empty.
    const std::string result = event.GameDto
        ? VavoDidoduzoz::GetGameOverResult(event.GameDto.get())
        : VavoDidoduzoz::GetGameOverResult(event.GameStatus, event.WinningPlayerId, std::nullopt, std::nullopt);
    // The result goes out under the common key and, for three modes, again under a key of their
    // own. A won PvP game carries "result" and "result_pvp", both "player_won"; a game of another
    // mode carries "result" alone.
    VavoDidoduzoz::Parms parms {"result", result};
    if (event.GameType == GameType::PvP)
        parms.insert(parms.end(), {"result_pvp", result});
    else if (event.GameType == GameType::DMS)
        parms.insert(parms.end(), {"result_dms", result});
    else if (IsZaveVirerType(event.EventType))
        parms.insert(parms.end(), {"result_dw", result});
    service.TrackEvent("dismiss_game_ended", VavoDidoduzoz::IsLeanplumTrackingEnabled(), parms);
}

void Track(Service& service, const UnableToSubmitTurnEvent& event)
{
    // "turn_submitted" carries the turn's number, not a yes or no.
    service.TrackEvent("unable_submit_turn", false,
        {"turn_submitted", static_cast<std::int32_t>(event.TurnNumber), "game_type", event.EventTypeAsString(),
            "game_id", event.GameId, "error_code", event.ErrorCode});
}

void Track(Service& service, const GameLoadErrorEvent& event)
{
    service.TrackEvent("game_load_error", false,
        {"game_type", wire::EnumToString(event.GameType), "game_id", event.GameId, "error_code", event.ErrorCode});
}

void Track(Service& service, const LeaguePromotionCompletedEvent& event)
{
    // A completed promotion check without a promotion sends nothing.
    if (event.IsPromoted)
        service.TrackEvent("league_promote", VavoDidoduzoz::IsLeanplumTrackingEnabled());
}

void Track(Service& service, const FastPlayEnteredEvent& event)
{
    service.TrackEvent(
        "fastplay_enter", VavoDidoduzoz::IsLeanplumTrackingEnabled(), {"cost", static_cast<std::int32_t>(event.Cost)});
}

} // namespace catalogue

} // namespace ruvo::ui

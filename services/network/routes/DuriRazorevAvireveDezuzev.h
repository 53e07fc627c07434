#pragma once

// DuriRazorevAvireveDezuzev: the game's catalogue of server routes. It derives from the services
// library's factory, so the library's own routes are reached through it too; start-up registers one
// instance under both NetworkRequestFactory and DuriRazorevAvireveDezuzev.
//
// Every route method builds its request with RouteBuilder and returns it without sending it; the
// caller queues it with NetworkService::QueueNetworkRequest. The catalogue keeps no state. Its routes
// are used as they stand (relative paths); they do not pass through the services' route table.
// Sections, one source file each: games and turns, towers, social.
//
// Main thread (a few routes read the logged-in user or the towers' play context when they build).

#include "core/common/messages/users/PhantomUserType.h"
#include "core/games/Roll.h"
#include "core/games/StartContext.h"
#include "services/network/NetworkRequestFactory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

struct AcceptAidResults;
struct AidInboxResponse;
struct AidSentResponse;
struct AidSuggestionsResponse;
struct ClientGameState;
struct DazuPalloListItemsResponse;
struct FacebookClientRequestsResponse;
struct FriendListResponse;
struct GetRivalsResponse;
struct PalloListItemsResponse;
struct PalloRematchsSummaryListResponse;
struct SuggestedTutorialBotsResponse;
struct SuggestedUsersResponse;
struct DefeatedMastersResponse;
struct DmsSeasonsResponse;
struct GameDto;
struct GameGetResponse;
struct GameListResponse;
struct GameResponse;
struct GameVersionDto;
struct MutateGameResponse;
struct PlayTurnResponse;
struct TowerInfoModel;
struct TowersResponse;

// How a game is to be finished without playing it (chosen on the gameboard; None: a normal turn).
enum class GameAutoplayMode : std::int32_t { None = 0, Win = 1, Lose = 2, Tie = 3 };

constexpr auto RuvoWireEnum(GameAutoplayMode)
{
    using enum GameAutoplayMode;
    return wire::MakeEnumTable<GameAutoplayMode>(
        wire::EnumMode::PassThrough, {{None, "None"}, {Win, "Win"}, {Lose, "Lose"}, {Tie, "Tie"}});
}

class DuriRazorevAvireveDezuzev : public NetworkRequestFactory {
public:
    using RollList = std::vector<Roll>;

    // ---- games and turns

    // Needs a logged-in user: it sends the user's id.
    RouteRequest GetGames(
        const std::vector<std::shared_ptr<GameVersionDto>>& existingGames, Callback<GameListResponse> callback) const;
    RouteRequest GetGame(std::string_view gameId, Callback<GameGetResponse> callback) const;
    RouteRequest HideGame(std::string_view gameId, UntypedCallback callback) const;
    RouteRequest CreatePvpPalloGame(std::string opponentUsername, StartContext startContext, bool againstBot,
        Callback<GameGetResponse> callback) const;
    RouteRequest CreatePvpPalloGame(
        std::int32_t opponentId, StartContext startContext, bool againstBot, Callback<GameGetResponse> callback) const;
    RouteRequest CreatePhantomGame(std::string phantomUserId, std::string phantomUsername, PhantomUserType phantomType,
        StartContext startContext, Callback<GameGetResponse> callback) const;
    RouteRequest CreateRandomGame(
        StartContext startContext, bool againstBot, bool isTutorial, Callback<GameGetResponse> callback) const;
    RouteRequest CreateOnboardingBotGame(StartContext startContext, Callback<GameGetResponse> callback) const;
    RouteRequest CreateTournamentGame(std::string tournamentId, std::optional<std::string> expectedEntryCommodityKey,
        std::int32_t expectedEntryCost, bool incentivizedVideoOverrideCost, StartContext startContext, bool againstBot,
        bool isTutorial, Callback<GameGetResponse> callback) const;
    RouteRequest CreateFastPlayGame(std::int32_t fastPlayTierId, std::int32_t expectedEntryCost,
        std::optional<std::string> expectedCommodityKey, StartContext startContext,
        Callback<GameGetResponse> callback) const;
    RouteRequest CreateRankedPlayGame(std::optional<std::string> seasonKey, std::int32_t expectedEntryCost,
        std::optional<std::string> expectedCommodityKey, StartContext startContext,
        Callback<GameGetResponse> callback) const;
    RouteRequest CreateMatchOfTheDayGame(std::string opponentUserName, std::int32_t opponentId,
        StartContext startContext, bool againstBot, Callback<GameGetResponse> callback) const;
    // Sends no body: the arguments do not travel.
    RouteRequest CreatePromotedPalloGame(std::string opponentUserName, std::int32_t opponentId,
        StartContext startContext, bool againstBot, Callback<GameGetResponse> callback) const;
    RouteRequest SubmitTurn(const GameDto& game, std::shared_ptr<ClientGameState> gameState, std::uint64_t stateVersion,
        bool accepted, bool declined, bool resigned, bool usedBonusRoll, bool disableRollValidation,
        Callback<GameGetResponse> callback) const;
    // An absent state version is sent as "0".
    RouteRequest SubmitTurn(std::optional<std::string> gameId, std::shared_ptr<ClientGameState> gameState,
        std::optional<std::uint64_t> stateVersion, bool accepted, bool declined, bool resigned, bool usedBonusRoll,
        bool disableRollValidation, Callback<GameGetResponse> callback) const;
    RouteRequest ActivatePvPTripleReplay(
        std::string_view gameId, std::int32_t bonusRollsSpent, Callback<GameGetResponse> callback) const;
    RouteRequest RedeemCatBotGameCompletion(Callback<InventoryTransactionResponse> callback) const;

    // Tags a query table (a new one when none is given) with the interaction that caused the request.
    static StringMap AddInteractionToQueryParameters(std::string interaction, std::optional<StringMap> queryParams);

    // ---- towers

    RouteRequest GetTowers(Callback<TowersResponse> callback) const;
    RouteRequest DmsGetGame(std::string_view towerId, Callback<GameResponse> callback) const;
    // Needs the tower's Tower (with an id) and Status: the route names the tower, the body its game.
    RouteRequest DmsPayAhead(const TowerInfoModel& tower, std::optional<std::string> commodityKey,
        std::optional<std::int32_t> expectedCost, Callback<MutateGameResponse> callback) const;
    RouteRequest DmsResurrect(
        std::string_view towerId, bool incentivizedVideoOverrideCost, Callback<MutateGameResponse> callback) const;
    RouteRequest DmsRewind(
        std::string_view towerId, std::optional<std::string> gameId, Callback<MutateGameResponse> callback) const;
    // Needs the towers' play context (its start context travels by name).
    RouteRequest DmsSubmitTurn(std::string_view towerId, std::optional<std::string> gameId, std::int32_t turnNumber,
        std::vector<RollList> rolls, std::int32_t categoryId, bool disableRollValidation,
        Callback<PlayTurnResponse> callback) const;
    RouteRequest DmsAutoPlay(
        std::string_view towerId, GameAutoplayMode autoplayMode, Callback<PlayTurnResponse> callback) const;
    RouteRequest DmsReset(
        const TowerInfoModel& tower, bool maintainPosition, Callback<MutateGameResponse> callback) const;
    RouteRequest ActivateDMSTripleReplay(std::string_view towerId, std::optional<std::string> gameId,
        std::int32_t bonusRollsSpent, Callback<MutateGameResponse> callback) const;
    RouteRequest GetDMSSeasons(Callback<DmsSeasonsResponse> callback) const;
    RouteRequest GetDMSHistory(std::string_view seasonId, std::int32_t pageSize, std::optional<DateTime> before,
        Callback<DefeatedMastersResponse> callback) const;
    RouteRequest GetCombinedDMSHistory(std::int32_t pageSize, Callback<DefeatedMastersResponse> callback) const;

    // ---- social

    RouteRequest GetPallos(Callback<PalloListItemsResponse> callback) const;
    // The same route as GetPallos, read into the game's own friend list reply.
    RouteRequest GetPallosv2(Callback<DazuPalloListItemsResponse> callback) const;
    RouteRequest GetRematchGameList(Callback<PalloRematchsSummaryListResponse> callback) const;
    RouteRequest RemovePallo(std::string_view userId, UntypedCallback callback) const;
    // The token travels in the body only.
    RouteRequest GetFacebookFriends(std::string facebookAccessToken, Callback<FriendListResponse> callback) const;
    RouteRequest GetRivals(Callback<GetRivalsResponse> callback) const;
    RouteRequest GetOnboardingBots(Callback<SuggestedTutorialBotsResponse> callback) const;
    RouteRequest GetSuggestedUsers(Callback<SuggestedUsersResponse> callback) const;
    // The one route with headers of its own: "refresh" = "true" and "count".
    RouteRequest RefreshSuggestedUsers(std::int32_t count, Callback<SuggestedUsersResponse> callback) const;
    RouteRequest GetAidInbox(bool includeInvitableAid, Callback<AidInboxResponse> callback) const;
    RouteRequest GetAidSuggestions(bool includeInvitableSuggestions, Callback<AidSuggestionsResponse> callback) const;
    RouteRequest SendAid(std::vector<std::string> facebookUserIds, std::string facebookRequestId,
        Callback<FacebookClientRequestsResponse> callback) const;
    RouteRequest RequestAid(std::vector<std::string> facebookUserIds, std::string facebookRequestId,
        Callback<FacebookClientRequestsResponse> callback) const;
    RouteRequest AcceptAid(std::vector<std::string> requestIds, Callback<AcceptAidResults> callback) const;
    RouteRequest GetSuggestedAidReminders(Callback<AidSentResponse> callback) const;

    // The query table of an autoplay route: none for None, else "win" = "true" (Win), "false" (Lose)
    // or empty (any other mode).
    static std::optional<StringMap> GetAutoPlayModeParams(GameAutoplayMode autoplayMode);
};

} // namespace ruvo

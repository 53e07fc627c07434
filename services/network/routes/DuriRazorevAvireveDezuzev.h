/*
 * Turns typed calls into server requests. A caller passes plain values and a callback whose type
 * names the expected reply, and gets back a RouteRequest that does nothing until it is queued.
 * Request bodies come in as shared objects or separate values, and the reply type is what links a
 * route to the code that handles its answer. Two static helpers shape query tables: ToQueryParams
 * walks the set properties of a request object, and GetAutoPlayModeParams maps an autoplay mode.
 * RegisterInstance has to run at start-up before anyone looks the catalogue up in the service
 * locator.
 */
#pragma once

// DuriRazorevAvireveDezuzev: the game's catalogue of server routes. It derives from the services
// library's factory, so the library's own routes are reached through it too; start-up registers one
// instance under both NetworkRequestFactory and DuriRazorevAvireveDezuzev.
//
// Every route method builds its request with RouteBuilder and returns it without sending it; the
// caller queues it with NetworkService::QueueNetworkRequest. The catalogue keeps no state. Its routes
// are used as they stand (relative paths); they do not pass through the services' route table.
// Sections, one source file each: games and turns, towers, social, leaderboards and statistics,
// rewards, chat, store, inbox, game events, families, family chat, gift ladders and team events.
//
// Main thread (a few routes read the logged-in user or the towers' play context when they build).

#include "core/clubs/Families.h"
#include "core/common/messages/device/FidelityType.h"
#include "core/common/messages/device/FormFactor.h"
#include "core/common/messages/users/PhantomUserType.h"
#include "core/games/GameAutoplayMode.h"
#include "core/games/Roll.h"
#include "core/games/StartContext.h"
#include "core/social/FriendsAndInvites.h"
#include "core/social/LeaderboardLoadBehavior.h"
#include "platform/media/JpegCodec.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/RouteBuilder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

// Declarations are enough here, since these types appear only behind references, pointers and
// template arguments in method signatures. A source file that fills in a request or reads a member
// of a reply must include the full definition itself.
struct AcceptAidResults;
struct AidInboxResponse;
struct AidSentResponse;
struct AidSuggestionsResponse;
struct ClientGameState;
class DazuUserInfo;
struct DazuPvPStatisticsDocument;
// The template declarations must keep the same parameter list as their definitions. With them,
// LeaderboardResponse<DazuUserInfo> can be named in a signature while both types are still
// incomplete.
template<class T> struct LeaderboardResponse;
struct LeaderboardUserInfoResponse;
template<class T> struct PallosLeaderboardResponse;
struct PallosLeaderboardDazuUserInfoResponse;
struct PallosLeaderboardUserInfoResponse;
struct SimpleDazuUserInfoLeaderboardResponse;
template<class T> struct SimpleLeaderboardResponse;
struct UsersStatsResponse;
struct XpResponse;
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
struct BatchClaimRewardsResponse;
struct ClaimedAlbumResponse;
struct ClaimedSetResponse;
struct ClaimRewardResponse;
struct DazuMasterAlbumsResponse;
struct DazuMasterUserAlbumsResponse;
struct InboxResponseV2;
struct NewsResponse;
struct CommodityListAllResponse;
struct AchievementGetResponse;
struct BlockListItem;
struct BlockListItemsResponse;
struct ConversationListResponse;
struct DazuUserInfosResponse;
struct Message;
struct MessageConversationRequest;
struct MessageCreateRequest;
struct MessageDtosResponse;
struct MessageDto;
struct MessagesUpdateRequest;
struct RivalryBadgeManifest;
struct RivalryDto;
struct RivalryStatsResponse;
struct RivalsResponse;
struct RivalUserDto;
struct RuvoMessageCreateRequest;
struct UserGetResponse;
struct AchievementManifestResponseV2;
struct AchievementWithProgress;
struct CommoditiesResponse;
struct DailyTeamGoalResponse;
struct EquippedVanityItems;
struct GetEventsResponse;
struct ImageAssetResponse;
struct PvPWageringConfigResponse;
struct RewardInboxResponse;
struct SettingGetResponse;
struct VanityDazuConfigDto;
struct VanityDazuConfigListResponse;
struct VanityItem;
struct GachaClaimedResponse;
struct GachaDto;
struct GachaListResponse;
struct LegacyScratcherCountResponse;
struct PrizeBoxDto;
struct RedeemScratcherResponse;
struct ScratcherManifestResponse;
struct ScratchersResponse;
struct ScratcherTypeDto;
struct ScratcherTypesResponse;
struct StorefrontVariablesRequest;
struct VanityGameboardTradeInResponse;
struct PvPWageringPallo;
struct SuggestedGiftingGameUsersResponse;
struct PvPWageringPallosListResponse;
struct PvPWageringPalloStatusResponse;
struct FtueLessonsResponse;
struct RecurringChallengesResponse;
struct RecurringChallengeResponse;
struct RecurringChallengePallosResponse;
struct PrizeBoxesResponse;
struct PrizeBoxTypesResponse;
struct PrizeBoxTypeResponse;
struct TreeClimbResponse;
struct TreeClimbAcknowledgeResponse;
struct TreeClimbRewardResponse;
struct PrizeCalendarResponse;
struct MazeEventDetailsResponse;
struct MazeEventResponse;
struct MazeAcknowledgeResponse;
struct ClubChatAddMessageRequest;
struct ClubChatDto;
struct ClubChatListResponse;
struct ClubGiftPoolActivationsResponse;
struct ClubGiftPoolManifestResponse;
struct ClubNewsfeedResponse;
// These four serve the family help request routes. The first is the help request itself, returned
// alone or in a list; the second is the body that AddFamilyHelpRequest accepts; the third answers
// GetFamilyHelpRequestOptions; the fourth answers ClaimFamilyHelpRequest.
struct DuviZuzuvOvovAzevaruVov;
struct RidaRurarEzovezIzizUvodoroVoduruv;
struct ZiduVovodOvurUdazeruRiridive;
struct ZuzuVovorOzodIzeviduVadarUzizavor;
struct DailyGiftingConfigResponse;
struct DailyGiftingTurnResponse;
struct GiftGrabGameInstanceResponse;
struct GiftGrabGameResponse;
struct GiftGrabTierListResponse;
struct GiftGrabTurnResponse;
struct LeaguePeriodResponse;
struct PlayerLeagueInfoResponse;
struct TournamentXDto;
struct TournamentXGameResponse;
struct TournamentXHistoryResponse;
struct TournamentXLeaderboardResponse;
struct TournamentXPlayerResponse;
struct UserBuffDto;
struct VictoryRushResponse;

// Adding a method whose name also exists in the base hides the base overloads from callers that
// hold this type; they stay reachable through a NetworkRequestFactory reference. The route methods
// are const, so a shared const instance is enough to build requests.
class DuriRazorevAvireveDezuzev : public NetworkRequestFactory {
public:
    using RollList = std::vector<Roll>;

    // ---- games and turns

    // Needs a logged-in user: it sends the user's id.
    RouteRequest GetGames(const std::vector<GameVersionDto>& existingGames, Callback<GameListResponse> callback) const;
    // Ids taken as string_view must stay valid for the length of the call. Parameters taken as
    // std::string by value can be moved in by a caller that no longer needs them.
    RouteRequest GetGame(std::string_view gameId, Callback<GameGetResponse> callback) const;
    // Routes with an UntypedCallback declare no reply type, so a caller that needs the changed
    // state has to ask for it through another route.
    RouteRequest HideGame(std::string_view gameId, UntypedCallback callback) const;
    // The opponent is chosen by user name here and by numeric id in the next overload; the type of
    // the first argument decides which one is called.
    RouteRequest CreatePvpPalloGame(std::string opponentUsername, StartContext startContext, bool againstBot,
        Callback<GameGetResponse> callback) const;
    // A 64-bit id also selects this overload and is narrowed to 32 bits on the way in, so the
    // value must fit an int32.
    RouteRequest CreatePvpPalloGame(
        std::int32_t opponentId, StartContext startContext, bool againstBot, Callback<GameGetResponse> callback) const;
    // The phantom's id is text, unlike the int32 id of CreatePvpPalloGame, and the id comes before
    // the name. Both are plain strings, so the compiler does not notice when they are exchanged.
    RouteRequest CreatePhantomGame(std::string phantomUserId, std::string phantomUsername, PhantomUserType phantomType,
        StartContext startContext, Callback<GameGetResponse> callback) const;
    // No opponent is named. The two flags stand side by side as againstBot, then isTutorial, and
    // CreateTournamentGame ends with the same pair in the same order.
    RouteRequest CreateRandomGame(
        StartContext startContext, bool againstBot, bool isTutorial, Callback<GameGetResponse> callback) const;
    // The start context is the only input; unlike CreateRandomGame there are no bot or tutorial
    // flags to set.
    RouteRequest CreateOnboardingBotGame(StartContext startContext, Callback<GameGetResponse> callback) const;
    // The caller states the entry price it expects as a commodity key and a cost. The key comes
    // before the cost here, while CreateFastPlayGame and CreateRankedPlayGame take the cost first.
    // The key may be absent; the cost always has a value.
    RouteRequest CreateTournamentGame(std::string tournamentId, std::optional<std::string> expectedEntryCommodityKey,
        std::int32_t expectedEntryCost, bool incentivizedVideoOverrideCost, StartContext startContext, bool againstBot,
        bool isTutorial, Callback<GameGetResponse> callback) const;
    // Tier id and expected cost are neighbouring int32 values, tier first. Exchanging them
    // compiles and asks for another tier at another price.
    RouteRequest CreateFastPlayGame(std::int32_t fastPlayTierId, std::int32_t expectedEntryCost,
        std::optional<std::string> expectedCommodityKey, StartContext startContext,
        Callback<GameGetResponse> callback) const;
    // Season key and commodity key are both optional texts, so a call that swaps them still
    // compiles. They differ only by position: season first, commodity after the cost.
    RouteRequest CreateRankedPlayGame(std::optional<std::string> seasonKey, std::int32_t expectedEntryCost,
        std::optional<std::string> expectedCommodityKey, StartContext startContext,
        Callback<GameGetResponse> callback) const;
    // Takes both the name and the id of the opponent, where each CreatePvpPalloGame overload takes
    // just one of them. The two should describe the same user.
    RouteRequest CreateMatchOfTheDayGame(std::string opponentUserName, std::int32_t opponentId,
        StartContext startContext, bool againstBot, Callback<GameGetResponse> callback) const;
    // Sends no body: the arguments do not travel.
    RouteRequest CreatePromotedPalloGame(std::string opponentUserName, std::int32_t opponentId,
        StartContext startContext, bool againstBot, Callback<GameGetResponse> callback) const;
    // For callers that hold the game itself; the state version is required here, while the
    // overload by id lets it be absent. Five flags follow in a row: accepted, declined, resigned,
    // usedBonusRoll, disableRollValidation. Only their position tells them apart, so check the
    // order when adding a call. The shared pointer lets the request share ownership of the game
    // state.
    RouteRequest SubmitTurn(const GameDto& game, std::shared_ptr<ClientGameState> gameState, std::uint64_t stateVersion,
        bool accepted, bool declined, bool resigned, bool usedBonusRoll, bool disableRollValidation,
        Callback<GameGetResponse> callback) const;
    // An absent state version is sent as "0".
    RouteRequest SubmitTurn(std::optional<std::string> gameId, std::shared_ptr<ClientGameState> gameState,
        std::optional<std::uint64_t> stateVersion, bool accepted, bool declined, bool resigned, bool usedBonusRoll,
        bool disableRollValidation, Callback<GameGetResponse> callback) const;
    // The rolls spent are stated by the caller. ActivateDMSTripleReplay is the tower counterpart;
    // it is addressed by tower and answers with MutateGameResponse instead of a whole game reply.
    RouteRequest ActivatePvPTripleReplay(
        std::string_view gameId, std::int32_t bonusRollsSpent, Callback<GameGetResponse> callback) const;
    // The reply type is not in the declaration list above; it arrives through the included
    // headers, as do the other inventory, product and favourites types.
    RouteRequest RedeemCatBotGameCompletion(Callback<InventoryTransactionResponse> callback) const;

    // Tags a query table (a new one when none is given) with the interaction that caused the request.
    static StringMap AddInteractionToQueryParameters(std::string interaction, std::optional<StringMap> queryParams);

    // ---- towers

    RouteRequest GetTowers(Callback<TowersResponse> callback) const;
    // Addressed by tower id, not game id. The reply is GameResponse, a different type from the
    // GameGetResponse of GetGame, so a handler cannot be shared between the two.
    RouteRequest DmsGetGame(std::string_view towerId, Callback<GameResponse> callback) const;
    // Needs the tower's Tower (with an id) and Status: the route names the tower, the body its game.
    RouteRequest DmsPayAhead(const TowerInfoModel& tower, std::optional<std::string> commodityKey,
        std::optional<std::int32_t> expectedCost, Callback<MutateGameResponse> callback) const;
    // Resurrect, pay ahead, rewind, reset and triple replay all answer with MutateGameResponse, so
    // one handler can take any of them. Playing a turn, by hand or automatically, answers with
    // PlayTurnResponse.
    RouteRequest DmsResurrect(
        std::string_view towerId, bool incentivizedVideoOverrideCost, Callback<MutateGameResponse> callback) const;
    // The tower id is required and the game id may be absent, so a caller can rewind without
    // knowing which game the tower currently holds.
    RouteRequest DmsRewind(
        std::string_view towerId, std::optional<std::string> gameId, Callback<MutateGameResponse> callback) const;
    // Needs the towers' play context (its start context travels by name).
    RouteRequest DmsSubmitTurn(std::string_view towerId, std::optional<std::string> gameId, std::int32_t turnNumber,
        std::vector<RollList> rolls, std::int32_t categoryId, bool disableRollValidation,
        Callback<PlayTurnResponse> callback) const;
    // The mode reaches the server as a query table; GetAutoPlayModeParams at the end of the class
    // defines which mode gives which value. A new mode needs a decision there as well.
    RouteRequest DmsAutoPlay(
        std::string_view towerId, GameAutoplayMode autoplayMode, Callback<PlayTurnResponse> callback) const;
    // Takes the tower model instead of a bare id, as DmsPayAhead does, so the caller must have
    // loaded the tower before it can reset it.
    RouteRequest DmsReset(
        const TowerInfoModel& tower, bool maintainPosition, Callback<MutateGameResponse> callback) const;
    // Two ids come first: the required tower id and then an optional game id. The rolls spent are
    // an int32 and always present.
    RouteRequest ActivateDMSTripleReplay(std::string_view towerId, std::optional<std::string> gameId,
        std::int32_t bonusRollsSpent, Callback<MutateGameResponse> callback) const;
    RouteRequest GetDMSSeasons(Callback<DmsSeasonsResponse> callback) const;
    // The season, the page size and an optional date bound the page. A caller with no date to
    // bound it by passes an empty optional instead of a made-up date.
    RouteRequest GetDMSHistory(std::string_view seasonId, std::int32_t pageSize, std::optional<DateTime> before,
        Callback<DefeatedMastersResponse> callback) const;
    // Takes neither season nor date, so a caller can choose how many entries come back but not
    // where the page starts. Use GetDMSHistory to move through older entries.
    RouteRequest GetCombinedDMSHistory(std::int32_t pageSize, Callback<DefeatedMastersResponse> callback) const;

    // ---- social

    RouteRequest GetPallos(Callback<PalloListItemsResponse> callback) const;
    // The same route as GetPallos, read into the game's own friend list reply.
    RouteRequest GetPallosv2(Callback<DazuPalloListItemsResponse> callback) const;
    // Answers with a summary list type of its own, not with the friend list replies of GetPallos
    // and GetPallosv2.
    RouteRequest GetRematchGameList(Callback<PalloRematchsSummaryListResponse> callback) const;
    RouteRequest RemovePallo(std::string_view userId, UntypedCallback callback) const;
    // The token travels in the body only.
    RouteRequest GetFacebookFriends(std::string facebookAccessToken, Callback<FriendListResponse> callback) const;
    // Not to be confused with GetRivalries further down: this one answers with GetRivalsResponse,
    // that one with RivalsResponse, and the two types are unrelated declarations.
    RouteRequest GetRivals(Callback<GetRivalsResponse> callback) const;
    RouteRequest GetOnboardingBots(Callback<SuggestedTutorialBotsResponse> callback) const;
    // Answers with the same type as RefreshSuggestedUsers, so one handler can take both the first
    // load and a refresh.
    RouteRequest GetSuggestedUsers(Callback<SuggestedUsersResponse> callback) const;
    // The one route with headers of its own: "refresh" = "true" and "count".
    RouteRequest RefreshSuggestedUsers(std::int32_t count, Callback<SuggestedUsersResponse> callback) const;
    // The flag has no default, so each caller decides whether invitable entries are wanted;
    // GetAidSuggestions follows the same pattern.
    RouteRequest GetAidInbox(bool includeInvitableAid, Callback<AidInboxResponse> callback) const;
    RouteRequest GetAidSuggestions(bool includeInvitableSuggestions, Callback<AidSuggestionsResponse> callback) const;
    // Has the same parameters and reply as RequestAid, so the compiler cannot tell a wrong choice
    // between the two: the method called is the whole difference. Facebook user ids travel as
    // text, not as numbers.
    RouteRequest SendAid(std::vector<std::string> facebookUserIds, std::string facebookRequestId,
        Callback<FacebookClientRequestsResponse> callback) const;
    RouteRequest RequestAid(std::vector<std::string> facebookUserIds, std::string facebookRequestId,
        Callback<FacebookClientRequestsResponse> callback) const;
    // Takes ids of requests, not of users. Both are lists of strings, so passing the user ids
    // given to SendAid would compile.
    RouteRequest AcceptAid(std::vector<std::string> requestIds, Callback<AcceptAidResults> callback) const;
    RouteRequest GetSuggestedAidReminders(Callback<AidSentResponse> callback) const;

    // ---- leaderboards and statistics (every route Alone and without a body, except HideStandings)

    using LoadBehavior = LeaderboardLoadBehavior;
    // The start position is 64-bit and the page size 32-bit. The load behaviour comes first on the
    // awards boards, but second, after the leaderboard id, on the general ones.
    RouteRequest GetAwardsLeaderboardEntries(LoadBehavior loadBehavior, std::int64_t start, std::int32_t pageSize,
        Callback<LeaderboardUserInfoResponse> callback) const;
    // Replaces the start position with aroundUser, the user the page is built around. The reply
    // type is that of GetAwardsLeaderboardEntries, so both fill the same view.
    RouteRequest GetAwardsNearbyLeaderboardEntries(LoadBehavior loadBehavior, std::int32_t aroundUser,
        std::int32_t pageSize, Callback<LeaderboardUserInfoResponse> callback) const;
    // The friends' views that send "userId" need a logged-in user.
    RouteRequest GetAwardsPallosLeaderboardEntries(
        LoadBehavior loadBehavior, Callback<PallosLeaderboardUserInfoResponse> callback) const;
    // The board is chosen by its id, and a load behaviour in second place selects this overload.
    // Leaving it out selects the shorter one, where a number stands second.
    RouteRequest GetLeaderboardEntries(std::string leaderboardId, LoadBehavior initialLoad, std::int64_t start,
        std::int32_t pageSize, Callback<LeaderboardUserInfoResponse> callback) const;
    // initialLoad Top.
    RouteRequest GetLeaderboardEntries(std::string leaderboardId, std::int64_t start, std::int32_t pageSize,
        Callback<LeaderboardUserInfoResponse> callback) const;
    // Takes a start and an end, not a start and a page size as GetLeaderboardEntries does. Passing
    // a page size as the last number still compiles: a start of 100 with a page size of 25 would
    // ask for the range 100 to 25, so work out the end from the start first.
    RouteRequest GetPallosLeaderboardEntries(std::string leaderboardId, LoadBehavior initialLoad, std::int64_t start,
        std::int64_t end, Callback<PallosLeaderboardUserInfoResponse> callback) const;
    // initialLoad Top.
    RouteRequest GetPallosLeaderboardEntries(std::string leaderboardId, std::int64_t start, std::int64_t end,
        Callback<PallosLeaderboardUserInfoResponse> callback) const;
    // User id and page size are neighbouring int32 values, user first. There is no load behaviour
    // parameter on this route.
    RouteRequest GetNearbyLeaderboardEntries(std::string leaderboardId, std::int32_t userId, std::int32_t pageSize,
        Callback<LeaderboardUserInfoResponse> callback) const;
    // The community event and fast play boards, both from a position and around a user, answer
    // with SimpleDazuUserInfoLeaderboardResponse. One handler can therefore serve these four
    // routes.
    RouteRequest GetCommunityEventLeaderboardEntries(std::string_view eventKey, std::int64_t start,
        std::int32_t pageSize, Callback<SimpleDazuUserInfoLeaderboardResponse> callback) const;
    RouteRequest GetCommunityEventNearbyLeaderboardEntries(std::string_view eventKey, std::int32_t aroundUser,
        std::int32_t pageSize, Callback<SimpleDazuUserInfoLeaderboardResponse> callback) const;
    // Has no start, page size or user, so the caller cannot page through it. Its reply is a
    // friends' type, different from that of the event's two other views.
    RouteRequest GetCommunityEventPallosLeaderboardEntries(
        std::string_view eventKey, Callback<PallosLeaderboardDazuUserInfoResponse> callback) const;
    // The room id picks the board. This view, the nearby one and HideStandings take the same kind
    // of id as a view, which must outlive the call.
    RouteRequest GetFastPlayLeaderboardEntries(std::string_view roomId, std::int64_t start, std::int32_t pageSize,
        Callback<SimpleDazuUserInfoLeaderboardResponse> callback) const;
    RouteRequest GetFastPlayNearbyLeaderboardEntries(std::string_view roomId, std::int32_t aroundUser,
        std::int32_t pageSize, Callback<SimpleDazuUserInfoLeaderboardResponse> callback) const;
    RouteRequest HideStandings(std::string_view roomId, UntypedCallback callback) const;
    // The three ranked play views answer with SimpleLeaderboardResponse, while the tournament
    // season views below use LeaderboardResponse. The signatures look alike, but the callbacks
    // cannot be exchanged.
    RouteRequest GetRankedPlayLeaderboardEntries(std::string seasonKey, std::int64_t start, std::int32_t pageSize,
        Callback<SimpleLeaderboardResponse<DazuUserInfo>> callback) const;
    RouteRequest GetPallosRankedPlayLeaderboardEntries(
        std::string seasonKey, Callback<SimpleLeaderboardResponse<DazuUserInfo>> callback) const;
    // The user id is 64-bit here and in the tournament season view, whereas the awards, event and
    // fast play views take an int32 aroundUser. Keep the wider type when passing an id through.
    RouteRequest GetNearbyRankedPlayLeaderboardEntries(std::string seasonKey, std::int64_t userId,
        std::int32_t pageSize, Callback<SimpleLeaderboardResponse<DazuUserInfo>> callback) const;
    RouteRequest GetTournamentSeasonLeaderboardEntries(std::string seasonKey, std::int64_t start, std::int32_t pageSize,
        Callback<LeaderboardResponse<DazuUserInfo>> callback) const;
    // Takes the season key alone, so the friends' view has no paging and no choice of user on the
    // caller's side.
    RouteRequest GetPallosTournamentSeasonLeaderboardEntries(
        std::string seasonKey, Callback<LeaderboardResponse<DazuUserInfo>> callback) const;
    RouteRequest GetNearbyTournamentSeasonLeaderboardEntries(std::string seasonKey, std::int64_t userId,
        std::int32_t pageSize, Callback<LeaderboardResponse<DazuUserInfo>> callback) const;
    // "start" and "aroundUser" travel in any case, empty when not given.
    RouteRequest GetDMSLeaderboardEntries(std::string seasonKey, std::optional<std::int64_t> start,
        std::optional<std::int32_t> aroundUser, std::int32_t pageSize,
        Callback<LeaderboardResponse<DazuUserInfo>> callback) const;
    // The friends' reply is PallosLeaderboardResponse, not the LeaderboardResponse of
    // GetDMSLeaderboardEntries, so the two views need separate callbacks.
    RouteRequest GetDMSPalloLeaderboardEntries(
        std::string seasonKey, Callback<PallosLeaderboardResponse<DazuUserInfo>> callback) const;
    RouteRequest GetStatsForUser(std::int64_t userId, Callback<UsersStatsResponse> callback) const;
    // Both ids are int64 and the user comes before the opponent. Exchanging them compiles and asks
    // for the statistics from the other side.
    RouteRequest GetPvPStatsForUsers(
        std::int64_t userId, std::int64_t opponentId, Callback<DazuPvPStatisticsDocument> callback) const;
    // Whether level data is wanted is the caller's choice on each call; the reply type is the same
    // in either case.
    RouteRequest GetXPForUser(std::int64_t userId, bool includeLevels, Callback<XpResponse> callback) const;

    // ---- chat, block list, profiles and rivalries

    using MessageList = std::vector<std::shared_ptr<Message>>;
    // Alone; the request's set properties as query parameters, "BeforeDate" as "ddd MMM d yyyy HH:mm:ss".
    RouteRequest GetMessage(std::string_view gameId, const MessageConversationRequest& request,
        Callback<MessageDtosResponse> callback) const;
    // The set properties of an object that offers VisitProperties, by name: numbers in decimal, lists
    // of texts joined with ",", other values by their text. Nothing is escaped here: the query-string
    // builder escapes every value once.
    template<class T> static StringMap ToQueryParams(const T& object);
    // The body is a shared object, so the caller can keep its own reference. The reply is the
    // MessageDto of the sent message, where the later SendMessageV2 gives a Message.
    RouteRequest SendMessage(std::string_view gameId, std::shared_ptr<RuvoMessageCreateRequest> request,
        Callback<MessageDto> callback) const;
    // The game id names the conversation and the request object carries the rest, so both are
    // needed; ClearMessagesV2 needs only the other user's id.
    RouteRequest ClearMessages(
        std::string_view gameId, std::shared_ptr<MessagesUpdateRequest> request, UntypedCallback callback) const;
    // Alone; an empty table of its own, each message id only when given.
    RouteRequest GetMessageV2(std::int32_t recipientUserId, std::optional<std::int64_t> beforeMessageId,
        std::optional<std::int64_t> afterMessageId, Callback<MessageList> callback) const;
    // Page number first, then page size, both int32: a call with 2 and 20 asks for page 2 with 20
    // entries, the reverse for page 20 with 2.
    RouteRequest GetConversationList(
        std::int32_t page, std::int32_t pageSize, Callback<ConversationListResponse> callback) const;
    // There is no recipient parameter, so whatever addresses the message has to be set in the
    // request object before the call.
    RouteRequest SendMessageV2(std::shared_ptr<MessageCreateRequest> request, Callback<Message> callback) const;
    // The conversation is named by the other user, not by a message id, so the caller cannot limit
    // the call to one message. ClearMessagesV2 has the same signature, and only the method name
    // separates reading from clearing.
    RouteRequest ReadMessagesV2(std::int32_t recipientUserId, UntypedCallback callback) const;
    RouteRequest ClearMessagesV2(std::int32_t recipientUserId, UntypedCallback callback) const;
    RouteRequest GetBlockList(Callback<BlockListItemsResponse> callback) const;
    // The id and name overloads give the same reply, a single block list entry. Only the id can be
    // used to lift the block again, since UnblockPallo has no overload by name.
    RouteRequest BlockPallo(std::int32_t palloId, Callback<BlockListItem> callback) const;
    RouteRequest BlockPallo(std::string palloName, Callback<BlockListItem> callback) const;
    RouteRequest UnblockPallo(std::int32_t palloId, UntypedCallback callback) const;
    // The picture goes as JPEG at the default quality; the user id is not sent (the route is "me").
    // An image that cannot be encoded gives a request that refuses to be sent.
    RouteRequest UpdateProfilePicture(
        std::int32_t userId, const media::RgbaImage& image, UntypedCallback callback) const;
    RouteRequest LoadProfileSettings(Callback<UserGetResponse> callback) const;
    // The callback comes before the ids here, the reverse of the neighbouring routes, so take care
    // when copying a call. One request covers the whole list of users.
    RouteRequest GetDazuUsersInfo(Callback<DazuUserInfosResponse> callback, std::vector<std::int32_t> userIds) const;
    // Lists the user's rivalries as RivalsResponse; GetRivalry and GetRivalryStats then take a
    // single rival's id, and each has its own reply type.
    RouteRequest GetRivalries(Callback<RivalsResponse> callback) const;
    RouteRequest GetRivalry(std::int32_t rivalId, Callback<RivalUserDto> callback) const;
    RouteRequest GetRivalryStats(std::int32_t rivalId, Callback<RivalryStatsResponse> callback) const;
    RouteRequest GetRivalryBadgeManifest(Callback<RivalryBadgeManifest> callback) const;
    // Debug routes.
    RouteRequest SetRivalryTrack(
        std::int32_t rivalId, std::int32_t level, std::int32_t track, Callback<RivalryDto> callback) const;
    // Three int32 values in a row: rival, wins, win streak. SetRivalryTrack has the same shape
    // with level and track, so a call to the wrong one compiles, and both answer with RivalryDto.
    RouteRequest SetRivalryStats(
        std::int32_t rivalId, std::int32_t wins, std::int32_t winstreak, Callback<RivalryDto> callback) const;
    // The badge is given by text and its level by number; the reply is the updated RivalryDto type
    // shared by the three rivalry setters.
    RouteRequest SetRivalryBadge(
        std::int32_t rivalId, std::string badge, std::int32_t level, Callback<RivalryDto> callback) const;

    // ---- rewards, items and content

    RouteRequest GetSettings(Callback<SettingGetResponse> callback) const;
    // "version" only when one is given (an empty one is sent).
    RouteRequest GetContent(FormFactor formFactor, FidelityType fidelity, std::optional<std::string> version,
        Callback<GetContentResponse> callback) const;
    // "version" always (empty when none is held).
    RouteRequest GetEvents(std::optional<std::string> version, Callback<GetEventsResponse> callback) const;
    RouteRequest GetUnclaimedRewards(std::optional<std::string> version, Callback<RewardInboxResponse> callback) const;
    // Answers with ClaimRewardResponse, as ClaimInboxReward does, so the two can share a handler
    // although they are different routes.
    RouteRequest ClaimReward(std::string_view rewardId, Callback<ClaimRewardResponse> callback) const;
    RouteRequest GetImageAssetConfig(std::string_view imageTypeKey, Callback<ImageAssetResponse> callback) const;
    RouteRequest GetWageringConfig(Callback<PvPWageringConfigResponse> callback) const;
    // None of the six incentivized video routes has an amount parameter: the caller names the kind
    // of reward by the method it calls, and the amount comes from the server's reply.
    RouteRequest RedeemIncentivizedVideoBonusRolls(Callback<InventoryTransactionResponse> callback) const;
    RouteRequest RedeemIncentivizedVideoMazeCoins(Callback<InventoryTransactionResponse> callback) const;
    RouteRequest RedeemIncentivizedVideoScratchers(Callback<InventoryTransactionResponse> callback) const;
    RouteRequest RedeemIncentivizedVideoScratchersV2(Callback<InventoryTransactionResponse> callback) const;
    // Gives the DailyTeamGoalResponse that GetDailyTeamGoal and StartDailyTeamGoal also give, so
    // the goal can be refreshed from this reply without a second request.
    RouteRequest RedeemIncentivizedVideoDailyTeamGoal(Callback<DailyTeamGoalResponse> callback) const;
    // The only video reward route that needs an id. It answers with AchievementGetResponse, the
    // type used by GetAwards and CompleteAward, and not with an inventory transaction.
    RouteRequest RedeemIncentivizedVideoVanityItems(std::int32_t id, Callback<AchievementGetResponse> callback) const;
    RouteRequest GetAwards(Callback<AchievementGetResponse> callback) const;
    // "version" only when one is given (an empty one is sent).
    RouteRequest GetAwardsManifest(
        std::optional<std::string> version, Callback<AchievementManifestResponseV2> callback) const;
    // Completes the achievements by their ids, in list order.
    RouteRequest CompleteAward(const std::vector<std::shared_ptr<AchievementWithProgress>>& achievements,
        Callback<AchievementGetResponse> callback) const;
    // For callers that hold bare ids and not the achievement objects. An empty braced list fits
    // both overloads and does not compile, so name the vector type when passing an empty list.
    RouteRequest CompleteAward(std::vector<std::int32_t> ids, Callback<AchievementGetResponse> callback) const;
    // "commodityCategoryKeys" only when a category is given and not empty.
    RouteRequest GetCommodityList(std::optional<std::string> domain, Callback<CommoditiesResponse> callback) const;
    // Answers with InventoryGetResponse, while GetMyInventory in the store section answers with
    // InventoryResponse. They are separate types, so pick the route by the reply the handler
    // reads.
    RouteRequest GetInventoryInfo(Callback<InventoryGetResponse> callback) const;
    // The user id is not sent; the category ("commodityCategoryKey") only when given and not empty.
    RouteRequest GetVanityItemInventory(
        std::int64_t userId, std::optional<std::string> domain, Callback<InventoryGetResponse> callback) const;
    RouteRequest GetEquippedItems(Callback<EquippedVanityItems> callback) const;
    // The route names the item's type, the body its commodity key.
    RouteRequest EquipItem(const VanityItem& item, UntypedCallback callback) const;
    // `domain`: the name of the vanity type to clear.
    RouteRequest UnEquipItem(std::string_view domain, UntypedCallback callback) const;
    // A std::string or a literal could convert to the first parameter of either overload, so the
    // reply type of the callback tells them apart: the list reply goes with a version, the single
    // configuration with a commodity key.
    RouteRequest GetShinyDazuConfig(
        std::optional<std::string> version, Callback<VanityDazuConfigListResponse> callback) const;
    RouteRequest GetShinyDazuConfig(std::string_view commodityKey, Callback<VanityDazuConfigDto> callback) const;

    // ---- store, purchases and chance rewards

    RouteRequest GetProducts(
        std::shared_ptr<StorefrontVariablesRequest> request, Callback<CommodityListAllResponse> callback) const;
    // The caller passes the version it already holds, or an empty optional on a first load.
    RouteRequest GetProductsIds(
        std::optional<std::string> existingVersion, Callback<ProductIdsResponseDto> callback) const;
    // "version" always; then the pieces of the first element of each storefront list, indexed.
    RouteRequest GetDazuStore(
        std::optional<std::string> version, const StoreListRequest& request, Callback<StoreResponseDto> callback) const;
    // The purchase data is a shared request object, filled in by the caller before the call; the
    // catalogue takes no separate price or product arguments.
    RouteRequest Purchase(std::shared_ptr<PurchaseRequest> request, Callback<PurchaseResponse> callback) const;
    // Needs only the name of the store listing and gives the same PurchaseResponse as Purchase, so
    // both ways of buying can end in one handler.
    RouteRequest PurchaseInternal(std::string storeListingName, Callback<PurchaseResponse> callback) const;
    RouteRequest GetMyInventory(Callback<InventoryResponse> callback) const;
    // An empty desired key is sent as none.
    RouteRequest TradeInGameboard(std::string dupCommodityKey, std::optional<std::string> desiredCommodityKey,
        Callback<VanityGameboardTradeInResponse> callback) const;
    RouteRequest GetScratchersManifest(Callback<ScratcherManifestResponse> callback) const;
    // Identifies what to redeem by commodity key. The V2 routes below work with scratcher ids and
    // the legacy one with a count, so the three kinds of argument are not interchangeable.
    RouteRequest RedeemScratcher(std::string_view commodityKey, Callback<RedeemScratcherResponse> callback) const;
    RouteRequest GetScratchersV2Types(Callback<ScratcherTypesResponse> callback) const;
    // The id here names a scratcher type and the reply is that type, not a scratcher the player
    // owns. GetScratchersV2Types gives the whole list of types.
    RouteRequest GetScratcherV2Type(std::string_view id, Callback<ScratcherTypeDto> callback) const;
    // An empty table of its own; "limit" and "after" (round-trip date form) only when given.
    RouteRequest GetMyScratchersV3(std::optional<std::int32_t> numResults, std::optional<DateTime> after,
        Callback<ScratchersResponse> callback) const;
    // The batch form: a list of ids, answered with ScratchersResponse. RedeemMyScratcherV2 differs
    // by one letter, takes a single id and answers with PrizeBoxDto.
    RouteRequest RedeemMyScratchersV2(
        std::vector<std::string> ids, std::optional<std::string> context, Callback<ScratchersResponse> callback) const;
    RouteRequest RedeemMyScratcherV2(
        std::string_view id, std::optional<std::string> context, Callback<PrizeBoxDto> callback) const;
    RouteRequest GetMyScratchersV2Legacy(Callback<LegacyScratcherCountResponse> callback) const;
    // The legacy form knows only a number of scratchers, which matches the count reply of
    // GetMyScratchersV2Legacy. No single scratcher can be chosen.
    RouteRequest RedeemMyScratchersV2Legacy(std::int32_t numScratchers, Callback<PrizeBoxDto> callback) const;
    // Gives the same ScratchersResponse as GetMyScratchersV3, but the caller chooses the
    // scratchers by id instead of by limit and date.
    RouteRequest GetMyScratchersV2ByIds(
        const std::vector<std::string>& ids, Callback<ScratchersResponse> callback) const;
    // "version" only when one is given (an empty one is sent).
    RouteRequest GetGachaList(std::optional<std::string> version, Callback<GachaListResponse> callback) const;
    RouteRequest GetGacha(std::string_view gachaId, Callback<GachaDto> callback) const;
    // Takes no expected price, unlike the game creation routes with an entry cost. A caller that
    // must show the cost first has to read it before it queues this request.
    RouteRequest BuyGacha(std::string_view gachaId, Callback<GachaClaimedResponse> callback) const;

    // ---- inbox, news and card collections (every route High)

    RouteRequest GetInboxEntries(Callback<InboxResponseV2> callback) const;
    RouteRequest ClaimInboxReward(std::string_view messageId, Callback<ClaimRewardResponse> callback) const;
    // Despite its name it claims what the caller lists, so the list has to be collected first. The
    // batch reply type differs from the single one of ClaimInboxReward.
    RouteRequest ClaimInboxAllRewards(
        std::vector<std::string> rewards, Callback<BatchClaimRewardsResponse> callback) const;
    // Inbox and news messages are marked through separate routes with the same signature. The
    // caller has to remember which list a message id came from.
    RouteRequest MarkInboxMessageAsRead(std::string_view messageId, UntypedCallback callback) const;
    RouteRequest DeleteInboxMessage(std::string_view messageId, UntypedCallback callback) const;
    RouteRequest GetNewsEntries(Callback<NewsResponse> callback) const;
    RouteRequest MarkNewsMessageAsRead(std::string_view messageId, UntypedCallback callback) const;
    // Takes no id, so it cannot be limited to some messages; use the two single-message routes for
    // that.
    RouteRequest MarkAllMessagesAsRead(UntypedCallback callback) const;
    // Answers with an inventory transaction, where the inbox claim routes answer with claim
    // replies of their own.
    RouteRequest ClaimNewsRewards(std::string_view id, Callback<InventoryTransactionResponse> callback) const;
    RouteRequest GetMyAlbums(Callback<DazuMasterUserAlbumsResponse> callback) const;
    // The same reply type as GetMyAlbums, so one view can show the user's own albums or someone
    // else's. The user id is text here, although many other routes take it as a number.
    RouteRequest GetUserAlbums(std::string_view userId, Callback<DazuMasterUserAlbumsResponse> callback) const;
    // "version" only when one is given (an empty one is sent).
    RouteRequest GetCollectionsConfig(
        std::optional<std::string> version, Callback<DazuMasterAlbumsResponse> callback) const;
    RouteRequest ClaimAlbumRewards(std::string_view albumId, Callback<ClaimedAlbumResponse> callback) const;
    // The ids run from the outer container inward: album, then set. Both are string views, so a
    // swapped pair compiles.
    RouteRequest ClaimAlbumSetReward(
        std::string_view albumId, std::string_view setId, Callback<ClaimedSetResponse> callback) const;
    RouteRequest SetAlbumAsSeen(std::string_view albumId, UntypedCallback callback) const;
    // Continues the same order one level further: album, set, card. All three are needed to name a
    // card, and SetAlbumAsSeen is the counterpart for a whole album.
    RouteRequest SetCardAsSeen(
        std::string_view albumId, std::string_view setId, std::string_view cardId, UntypedCallback callback) const;
    // Debug routes.
    RouteRequest UnlockAlbumDebug(std::string albumId, UntypedCallback callback) const;
    // Takes no ids, so there is nothing to narrow the grant with; GrantRezCard grants one card by
    // album, set and card id.
    RouteRequest GrantAllRezCards(UntypedCallback callback) const;
    RouteRequest GrantRezCard(
        std::string albumId, std::string setId, std::string cardId, UntypedCallback callback) const;

    // ---- games, wagering and live events (six debug routes; AutoplayPvpGame in developer builds)

    RouteRequest NudgeUser(std::string_view gameId, UntypedCallback callback) const;
    // Answers with the game, so the caller can update its copy directly from the reply.
    RouteRequest ForfeitGame(std::string_view gameId, Callback<GameGetResponse> callback) const;
    // The opponent id is copied with or without a value; againstBot is not sent.
    RouteRequest CreateGiftGame(std::string commodityKey, std::optional<std::int32_t> opponentId,
        StartContext startContext, bool againstBot, Callback<GameGetResponse> callback) const;
#if RUVO_DEVELOPER
    // Exists only when RUVO_DEVELOPER is set, so calls to it need the same condition or other
    // builds fail to compile. The four scores run as pairs: the player's minimum and maximum, then
    // the opponent's minimum and maximum, for example 200, 300, 150, 250.
    RouteRequest AutoplayPvpGame(std::string gameId, std::int32_t minScore, std::int32_t maxScore,
        std::int32_t opponentMinScore, std::int32_t opponentMaxScore, Callback<GameGetResponse> callback) const;
#endif
    // Alone.
    RouteRequest GetSuggestedPallos(
        std::string_view commodityKey, Callback<SuggestedGiftingGameUsersResponse> callback) const;
    RouteRequest TestGiftingGameAvailableEvent(std::string commodityKey, UntypedCallback callback) const;
    // The tier key selects the list, so a change of tier needs a new request.
    // GetPVPWageringPalloStatus asks about one user and takes no tier.
    RouteRequest GetPvPWageringPallos(
        std::string_view wageringTierKey, Callback<PvPWageringPallosListResponse> callback) const;
    RouteRequest GetPVPWageringPalloStatus(
        std::int32_t userID, Callback<PvPWageringPalloStatusResponse> callback) const;
    // Entry form (a commodity or a cost): the stake, and the opponent when one is given. Free form (no
    // commodity, cost 0): the opponent only, which that form needs. againstBot is not sent.
    RouteRequest CreatePVPWageringGame(std::string wageringTierKey,
        std::optional<std::string> expectedEntryCommodityKey, std::int32_t cost, const PvPWageringPallo* opponent,
        StartContext startContext, bool againstBot, Callback<GameGetResponse> callback) const;
    // Scrambled although it has no body.
    RouteRequest AcceptPvpWageringChallenge(std::string_view gameId, Callback<GameGetResponse> callback) const;
    // The flag is called unlock: true stands for unlocked and false for locked, which is easy to
    // read the wrong way round from the method's name.
    RouteRequest SetHighRollersLockState(bool unlock, UntypedCallback callback) const;
    RouteRequest GetFtueLessons(Callback<FtueLessonsResponse> callback) const;
    // No callback: the reply only moves the server clock.
    RouteRequest HeartbeatTimeSync() const;
    RouteRequest GetWeeklyChallenges(Callback<RecurringChallengesResponse> callback) const;
    // One challenge by id, with a reply type of its own; GetWeeklyChallenges gives the whole list
    // without an id. GetWeeklyChallengePallos takes the same id.
    RouteRequest GetWeeklyChallenge(std::int32_t challengeId, Callback<RecurringChallengeResponse> callback) const;
    RouteRequest GetWeeklyChallengePallos(
        std::int32_t challengeId, Callback<RecurringChallengePallosResponse> callback) const;
    RouteRequest GetPrizeBoxes(Callback<PrizeBoxesResponse> callback) const;
    // Without an id this overload gives the reply for the list of types; the next one takes an id
    // and gives a single type. The callback types differ to match.
    RouteRequest GetPrizeBoxType(Callback<PrizeBoxTypesResponse> callback) const;
    RouteRequest GetPrizeBoxType(std::int32_t prizeBoxTypeId, Callback<PrizeBoxTypeResponse> callback) const;
    RouteRequest GetTreeClimb(Callback<TreeClimbResponse> callback) const;
    // The reply type is the same as for GetTreeClimb, so a handler need not know whether the event
    // was asked for by key.
    RouteRequest GetTreeClimbByKey(std::string_view treeClimbKey, Callback<TreeClimbResponse> callback) const;
    RouteRequest GetAcknowledgedCurrentScore(
        std::string_view treeClimbKey, Callback<TreeClimbAcknowledgeResponse> callback) const;
    // Free and paid starts are separate methods with the same signature, and the paid one takes no
    // cost. The choice between them is therefore made by the caller, before the request is built.
    RouteRequest StartTreeClimbGameFree(std::string_view treeClimbKey, Callback<GameGetResponse> callback) const;
    RouteRequest StartTreeClimbGamePaid(std::string_view treeClimbKey, Callback<GameGetResponse> callback) const;
    // The event key comes before the reward key, both string views. GetCompletedTreeClimbReward
    // gives the same reply type but needs only the event key.
    RouteRequest ClaimTreeClimbReward(
        std::string_view treeClimbKey, std::string_view rewardKey, Callback<TreeClimbRewardResponse> callback) const;
    RouteRequest GetCompletedTreeClimbReward(
        std::string_view treeClimbKey, Callback<TreeClimbRewardResponse> callback) const;
    // An empty table of its own; each figure only when it is 0 or more.
    RouteRequest SetTreeClimbScoreAndAcknowledgedScore(
        std::string_view key, std::int32_t score, std::int32_t acknowledgedScore, UntypedCallback callback) const;
    RouteRequest GetRewardCalendar(Callback<PrizeCalendarResponse> callback) const;
    // Takes no calendar id and so covers more than WipeRewardCalendarProgress, which is limited to
    // the one calendar it is given.
    RouteRequest WipeAllRewardCalendarsProgress(UntypedCallback callback) const;
    RouteRequest WipeRewardCalendarProgress(std::string_view calendarId, UntypedCallback callback) const;
    // Asks for one calendar as of a chosen date and gives the same reply type as
    // GetRewardCalendar, so the result can be shown by the same view.
    RouteRequest GetSpecificRewardCalendarAndDate(
        std::string calendarId, DateTime date, Callback<PrizeCalendarResponse> callback) const;
    RouteRequest GetMazes(Callback<MazeEventDetailsResponse> callback) const;
    // The maze routes that name an event carry its id in the route and as "id".
    RouteRequest GetMaze(std::string_view id, Callback<MazeEventResponse> callback) const;
    // The cell is given as x, then y, both int32. The answer is the MazeEventResponse that GetMaze
    // and MazeReward also give, so the maze can be redrawn from it.
    RouteRequest ExploreMaze(
        std::string_view id, std::int32_t x, std::int32_t y, Callback<MazeEventResponse> callback) const;
    RouteRequest MazeReward(std::string_view id, std::string rewardId, Callback<MazeEventResponse> callback) const;
    // Has a reply type of its own, unlike the other maze routes that name an event, so it cannot
    // share their callback.
    RouteRequest AcknowledgeCoins(std::string_view id, Callback<MazeAcknowledgeResponse> callback) const;

    // ---- friends and families

    template<class T> using ListOf = std::vector<std::shared_ptr<T>>;
    // The ids alone, with no paging parameters. GetFavoritesPage is the paged form and uses a
    // different reply type.
    RouteRequest GetFavoritesUserIdList(Callback<FavoritesIdListResponse> callback) const;
    // The page number stands before the page size and both are int32; GetGlobalSearchPallosPage
    // keeps the same order after its search text.
    RouteRequest GetFavoritesPage(
        std::int32_t getPage, std::int32_t pageSize, Callback<FavoritesResponse> callback) const;
    // Asks about one user but answers with the list type of GetFavoritesPage, so the handler has
    // to look inside a list even for a single id.
    RouteRequest GetFavorite(std::int32_t userId, Callback<FavoritesResponse> callback) const;
    RouteRequest AddFavorite(std::int32_t userId, UntypedCallback callback) const;
    RouteRequest DeleteFavorite(std::int32_t userId, UntypedCallback callback) const;
    RouteRequest GetSocialInviteProgress(Callback<SocialInviteProgressResponse> callback) const;
    // The target app is an enum value and the context an optional text; a caller without a context
    // passes an empty optional.
    RouteRequest GetInviteLink(
        SocialInviteApp appType, std::optional<std::string> context, Callback<SocialInviteResponse> callback) const;
    RouteRequest GetLimitedTimeReward(Callback<SocialInvitesLimitedTimeRewardResponse> callback) const;
    // Shares its name with the gifting route above but takes no commodity key. The reply types
    // differ as well, so the number of arguments and the callback must match.
    RouteRequest GetSuggestedPallos(Callback<SuggestedPallosResponse> callback) const;
    RouteRequest GetGlobalSearchPallosPage(std::optional<std::string> searchText, std::int32_t getPage,
        std::int32_t pageSize, Callback<SearchUsersResponse> callback) const;
    RouteRequest GetFamiliesConfig(Callback<VuzaRadizAzuvurIro> callback) const;
    // The type is written only when given.
    RouteRequest SearchFamilies(std::optional<std::string> familyName, std::optional<std::string> token,
        std::optional<ClubTypes> familyType, Callback<ZudeVuvuZudIrodaraz> callback) const;
    // "token" only when one is given and not empty; otherwise no table of its own.
    RouteRequest GetRecommendedFamilies(std::optional<std::string> token, Callback<ZudeVuvuZudIrodaraz> callback) const;
    RouteRequest GetFamilyInfo(std::string_view familyId, Callback<DuriVoraRozezuri> callback) const;
    // Three optional texts stand side by side: name, emblem, description. The compiler does not
    // catch a changed order. The family type has to be given.
    RouteRequest CreateFamily(std::optional<std::string> familyName, std::optional<std::string> emblemCore,
        std::optional<std::string> description, ClubTypes familyType, Callback<RivoDiroRid> callback) const;
    // Keeps the order of CreateFamily after the family id. The type is not optional, so a caller
    // that changes only the description must pass the family's current type as well.
    RouteRequest UpdateFamilyInfo(std::string_view familyId, std::optional<std::string> familyName,
        std::optional<std::string> emblemCore, std::optional<std::string> description, ClubTypes familyType,
        Callback<RivoDiroRid> callback) const;
    // The routes that carry "c_interaction" send the caller's interaction text as it is.
    RouteRequest UpdateFamilyMembership(std::string_view familyId, std::vector<std::int32_t> userIds,
        std::optional<std::int32_t> newLeaderId, ClubMembershipUpdates action,
        std::optional<ClubMembershipRoles> promotionRole, std::string interaction,
        Callback<ListOf<ClubMemberDto>> callback) const;
    RouteRequest GetFamilyJoinRequests(
        std::string_view familyId, Callback<ListOf<ZiruRedoVuzeVizivazIzu>> callback) const;
    // Family id first, then user id, both string views. Accepting and declining have the same
    // signature and both give the list of members, so the method name alone carries the decision.
    RouteRequest FamilyAcceptJoinRequest(std::string_view familyId, std::string_view userId, std::string interaction,
        Callback<ListOf<ClubMemberDto>> callback) const;
    RouteRequest FamilyDeclineJoinRequest(std::string_view familyId, std::string_view userId, std::string interaction,
        Callback<ListOf<ClubMemberDto>> callback) const;
    // The family id travels as "clubid" after "c_interaction".
    RouteRequest JoinRandomRecommendedFamily(
        std::string familyId, std::string interaction, Callback<ZevuRaziRozarovAzo> callback) const;
    // Joining answers with the invite type that GetFamilyJoinInvites lists, while
    // CancelJoinFamilyRequest answers with the type that GetFamilyJoinRequests lists. Check the
    // callback type when pairing the two.
    RouteRequest RequestToJoinFamily(
        std::string_view familyId, std::string interaction, Callback<ZevuRaziRozarovAzo> callback) const;
    RouteRequest CancelJoinFamilyRequest(std::string_view familyId, Callback<ZiruRedoVuzeVizivazIzu> callback) const;
    // "c_interaction", "newLeaderId" when given, "confirmDelete" as "True" / "False".
    RouteRequest LeaveFamily(std::string_view familyId, std::optional<std::int32_t> newLeaderId, bool confirmDelete,
        std::string interaction, UntypedCallback callback) const;
    RouteRequest GetFamilyJoinInvites(std::string_view familyId, Callback<ListOf<ZevuRaziRozarovAzo>> callback) const;
    RouteRequest InvitePlayerToFamily(std::string_view familyId, std::string_view userId, std::string interaction,
        Callback<ZevuRaziRozarovAzo> callback) const;
    // The invited player's side of InvitePlayerToFamily, so it takes no user id. Accepting gives
    // one entry and declining gives a list of the same type, so the two need different callbacks.
    RouteRequest AcceptToJoinFamily(
        std::string_view familyId, std::string interaction, Callback<ZiruRedoVuzeVizivazIzu> callback) const;
    RouteRequest DeclineToJoinFamily(
        std::string_view familyId, std::string interaction, Callback<ListOf<ZiruRedoVuzeVizivazIzu>> callback) const;
    RouteRequest GetUserFamilyConfig(Callback<DazuUserClubResponse> callback) const;
    // The player's own side: no family id is needed, and the element type matches that of
    // GetFamilyJoinRequests. GetUserJoinInvites stands in the same relation to
    // GetFamilyJoinInvites.
    RouteRequest GetUserJoinRequests(Callback<ListOf<ZiruRedoVuzeVizivazIzu>> callback) const;
    RouteRequest GetUserJoinInvites(Callback<ListOf<ZevuRaziRozarovAzo>> callback) const;
    // Any user's family by numeric id, answered with the type that creating and updating a family
    // also give; GetUserFamilyConfig takes no user and has another reply.
    RouteRequest GetUserFamilyDetails(std::int32_t userId, Callback<RivoDiroRid> callback) const;
    // There is no flag to pass, so neither this route nor the gifting one below can be used to
    // clear the mark again.
    RouteRequest SetFamilyLobbyFtueCompleted(UntypedCallback callback) const;
    RouteRequest SetFamilyGiftingFtueCompleted(UntypedCallback callback) const;
    RouteRequest GetRecommendedFamilyPalloInvites(Callback<VizaDazazEzurudUdavuzuvadidideVaroviva> callback) const;

    // ---- family chat, help requests and gifts (three debug routes under "clubs/debug/")

    // Alone; an empty table of its own, each value only when given ("Since" as RouteText writes a date).
    RouteRequest GetFamilyMessages(std::string_view familyId, std::optional<std::int32_t> numberOfMessages,
        std::optional<std::int32_t> offset, std::optional<DateTime> dateSince,
        Callback<ClubChatListResponse> callback) const;
    // For a plain text message. The next overload takes a ready request object for callers that
    // fill it in themselves; both answer with the stored chat entry's type.
    RouteRequest AddFamilyMessage(std::string_view familyId, std::string message, Callback<ClubChatDto> callback) const;
    RouteRequest AddFamilyMessage(std::string_view familyId, std::shared_ptr<ClubChatAddMessageRequest> request,
        Callback<ClubChatDto> callback) const;
    RouteRequest GetFamilyBroadcast(std::string_view familyId, Callback<ClubNewsfeedResponse> callback) const;
    RouteRequest GetFamilyHelpRequestOptions(Callback<ZiduVovodOvurUdazeruRiridive> callback) const;
    RouteRequest GetFamilyHelpRequests(
        std::string_view familyId, Callback<ListOf<DuviZuzuvOvovAzevaruVov>> callback) const;
    // Answers with a single help request despite the plural in its name, while
    // GetFamilyHelpRequests gives a list of the same type.
    RouteRequest GetFamilyHelpRequestsForUser(
        std::string_view familyId, std::int32_t userId, Callback<DuviZuzuvOvovAzevaruVov> callback) const;
    // The option id is one of those offered through GetFamilyHelpRequestOptions. The reply is a
    // list, not just the new request, so a caller can replace what it holds.
    RouteRequest AddFamilyHelpRequest(
        std::string_view familyId, std::string optionId, Callback<ListOf<DuviZuzuvOvovAzevaruVov>> callback) const;
    RouteRequest AddFamilyHelpRequest(std::string_view familyId,
        std::shared_ptr<RidaRurarEzovezIzizUvodoroVoduruv> request,
        Callback<ListOf<DuviZuzuvOvovAzevaruVov>> callback) const;
    // Has no amount parameter; AddHelpToFamilyHelpRequest is the form with an amount, placed after
    // the user id. Both give the updated help request type.
    RouteRequest HelpOnFamilyHelpRequest(
        std::string_view familyId, std::int32_t userId, Callback<DuviZuzuvOvovAzevaruVov> callback) const;
    // Takes no user id, unlike the helping routes, so a caller cannot name whose help request is
    // claimed.
    RouteRequest ClaimFamilyHelpRequest(
        std::string_view familyId, Callback<ZuzuVovorOzodIzeviduVadarUzizavor> callback) const;
    RouteRequest AddHelpToFamilyHelpRequest(std::string_view familyId, std::int32_t userId, std::int32_t amount,
        Callback<DuviZuzuvOvovAzevaruVov> callback) const;
    // Resets the feature's cooldown for one user; the next route has the same signature and resets
    // that of the options. Calling the wrong one compiles.
    RouteRequest ResetFamilyHelpFeatureCooldown(
        std::string_view familyId, std::int32_t userId, UntypedCallback callback) const;
    RouteRequest ResetFamilyHelpOptionsCooldown(
        std::string_view familyId, std::int32_t userId, UntypedCallback callback) const;
    // "version" only when one is given (an empty one is sent).
    RouteRequest RequestFamilyGiftPoolManifest(
        std::optional<std::string> version, Callback<ClubGiftPoolManifestResponse> callback) const;
    RouteRequest RequestFamilyGifts(Callback<ClubGiftPoolActivationsResponse> callback) const;
    // Takes the id of an activation, the things RequestFamilyGifts answers with, and not an entry
    // of the gift pool manifest.
    RouteRequest ClaimFamilyGift(std::string_view activationId, UntypedCallback callback) const;

    // ---- daily gifting and gift grab (a turn carries its stage, its move and the predicted version)

    RouteRequest GetDailyGiftingConfig(Callback<DailyGiftingConfigResponse> callback) const;
    // Claim, lock, give up, exit early and complete take the same values, so the method called is
    // the move. Stage and version are neighbouring int32 values with the stage first: stage 3 with
    // version 7 must not be passed as 7, 3.
    RouteRequest ClaimDailyGiftingPrize(const Guid& gameId, std::int32_t stage, std::int32_t messageVersion,
        Callback<DailyGiftingTurnResponse> callback) const;
    RouteRequest LockDailyGifting(const Guid& gameId, std::int32_t stage, std::int32_t messageVersion,
        Callback<DailyGiftingTurnResponse> callback) const;
    // PlayOnFinish on the last stage, else PlayOn; the only turn with a payment.
    RouteRequest PlayOnDailyGifting(const Guid& gameId, std::int32_t stage, std::optional<std::int32_t> payment,
        bool isLastStage, std::int32_t messageVersion, Callback<DailyGiftingTurnResponse> callback) const;
    // Giving up, exiting early and completing are three different moves with one signature and one
    // reply type. Choose by what the player did, as the compiler cannot notice a wrong one.
    RouteRequest GiveUpDailyGifting(const Guid& gameId, std::int32_t stage, std::int32_t messageVersion,
        Callback<DailyGiftingTurnResponse> callback) const;
    RouteRequest ExitEarlyDailyGifting(const Guid& gameId, std::int32_t stage, std::int32_t messageVersion,
        Callback<DailyGiftingTurnResponse> callback) const;
    RouteRequest CompleteDailyGifting(const Guid& gameId, std::int32_t stage, std::int32_t messageVersion,
        Callback<DailyGiftingTurnResponse> callback) const;
    // Debug reset of the player's daily gifting data.
    RouteRequest DestroyDailyGifting(UntypedCallback callback) const;
    RouteRequest GetGiftGrabConfig(Callback<GiftGrabTierListResponse> callback) const;
    // Reads one game by its id and answers with the instance type; CreateGiftGrabGameForTier
    // answers with GiftGrabGameResponse, so reading and creating need separate callbacks.
    RouteRequest GetGiftGrabGame(const Guid& gameId, Callback<GiftGrabGameInstanceResponse> callback) const;
    // The tier may be absent but the configuration id is required. The tier is text and the
    // configuration a Guid, so they cannot be confused.
    RouteRequest CreateGiftGrabGameForTier(
        std::optional<std::string> tierId, const Guid& configId, Callback<GiftGrabGameResponse> callback) const;
    // The gift grab turns mirror the daily gifting ones but answer with GiftGrabTurnResponse, so a
    // shared ladder view still needs a callback for each kind.
    RouteRequest ClaimGiftGrabPrize(const Guid& gameId, std::int32_t stage, std::int32_t messageVersion,
        Callback<GiftGrabTurnResponse> callback) const;
    RouteRequest LockGiftGrab(const Guid& gameId, std::int32_t stage, std::int32_t messageVersion,
        Callback<GiftGrabTurnResponse> callback) const;
    // The caller says whether this is the last stage; the flag is a separate argument from the
    // stage number, so the two must agree. The payment may be absent.
    RouteRequest PlayOnGiftGrab(const Guid& gameId, std::int32_t stage, std::optional<std::int32_t> payment,
        bool isLastStage, std::int32_t messageVersion, Callback<GiftGrabTurnResponse> callback) const;
    RouteRequest GiveUpGiftGrab(const Guid& gameId, std::int32_t stage, std::int32_t messageVersion,
        Callback<GiftGrabTurnResponse> callback) const;
    RouteRequest ExitEarlyGiftGrab(const Guid& gameId, std::int32_t stage, std::int32_t messageVersion,
        Callback<GiftGrabTurnResponse> callback) const;
    RouteRequest CompleteGiftGrab(const Guid& gameId, std::int32_t stage, std::int32_t messageVersion,
        Callback<GiftGrabTurnResponse> callback) const;
    // Debug routes.
    RouteRequest ForceOpenGiftGrabTier(std::string tierId, UntypedCallback callback) const;
    RouteRequest ForceResetGiftGrab(UntypedCallback callback) const;

    // ---- daily team goal, leagues, timed tournaments, buffs and Victory Rush

    // Alone.
    RouteRequest GetDailyTeamGoal(Callback<DailyTeamGoalResponse> callback) const;
    // The goal id may be absent, the list of users may not, although it can be empty. A goal id is
    // text and the users are numeric ids.
    RouteRequest StartDailyTeamGoal(std::optional<std::string> dailyTeamGoalId, std::vector<std::int32_t> userIds,
        Callback<DailyTeamGoalResponse> callback) const;
    // Debug route; its parameters are also written to the console as JSON.
    RouteRequest DailyTeamGoalAddContribution(
        std::int32_t userId, std::string goalId, std::int32_t quantity, Callback<DailyTeamGoalResponse> callback) const;
    // Describes the period; the player's own standing comes from GetUserLeagueInfo, which has
    // another reply type.
    RouteRequest GetLeaguePeriod(Callback<LeaguePeriodResponse> callback) const;
    RouteRequest GetUserLeagueInfo(Callback<PlayerLeagueInfoResponse> callback) const;
    // Both completion routes answer with the type of GetUserLeagueInfo, so the player's league
    // record can be refreshed from the reply without asking again.
    RouteRequest CompleteTournamentLeaguesFTUE(Callback<PlayerLeagueInfoResponse> callback) const;
    RouteRequest CompleteLeagueTransitionAnimation(Callback<PlayerLeagueInfoResponse> callback) const;
    RouteRequest GetTournamentXInfo(std::string_view tournamentId, Callback<TournamentXDto> callback) const;
    RouteRequest GetTournamentXLeaderboard(
        std::string_view tournamentId, Callback<TournamentXLeaderboardResponse> callback) const;
    // Differs by little from GetTournamentsX in name but answers with the history type and not the
    // player type; neither takes a tournament id.
    RouteRequest GetTournamentsXHistory(Callback<TournamentXHistoryResponse> callback) const;
    // Answered with the league record.
    RouteRequest CompleteTournamentXEndAnimation(
        std::string_view tournamentId, Callback<PlayerLeagueInfoResponse> callback) const;
    RouteRequest GetTournamentsX(Callback<TournamentXPlayerResponse> callback) const;
    // Plays with an autoplay mode as DmsAutoPlay does, and its query values are defined by
    // GetAutoPlayModeParams. The answer is a game reply, not the tournament.
    RouteRequest AutoCompleteTournamentXByTournamentId(
        std::string_view tournamentId, GameAutoplayMode autoPlayMode, Callback<TournamentXGameResponse> callback) const;
    // The callback receives a plain list of shared entries, without a response object around it,
    // so there is nowhere in the reply for a version or other extra fields.
    RouteRequest GetActiveBuffs(Callback<ListOf<UserBuffDto>> callback) const;
    // Takes no id, while the other Victory Rush routes need one, so this is the one to call first.
    // All five answer with VictoryRushResponse and can share a handler.
    RouteRequest VictoryRushGetEvent(Callback<VictoryRushResponse> callback) const;
    RouteRequest VictoryRushAcknowledgeFail(
        std::string_view victoryRushId, Callback<VictoryRushResponse> callback) const;
    // Debug routes.
    RouteRequest VictoryRushDebugIncreaseProgress(
        std::string_view victoryRushId, Callback<VictoryRushResponse> callback) const;
    RouteRequest VictoryRushDebugResetProgress(
        std::string_view victoryRushId, Callback<VictoryRushResponse> callback) const;
    // One of three debug moves with the same signature: progress up, progress reset, game lost.
    // They give the normal reply type, so the ordinary view can show the result.
    RouteRequest VictoryRushDebugLoseGame(std::string_view victoryRushId, Callback<VictoryRushResponse> callback) const;

    // Start-up: makes the one catalogue and registers it in the service locator under
    // NetworkRequestFactory (so that the services library's callers receive it) and then under
    // DuriRazorevAvireveDezuzev. Returns it.
    static std::shared_ptr<DuriRazorevAvireveDezuzev> RegisterInstance();

    // The query table of an autoplay route: none for None, else "win" = "true" (Win), "false" (Lose)
    // or empty (any other mode).
    static std::optional<StringMap> GetAutoPlayModeParams(GameAutoplayMode autoplayMode);
};

// T must offer a const VisitProperties that calls its visitor with a name and a value that can be
// tested and dereferenced, such as an optional or a shared pointer; a plain int property fails to
// compile. The body stands in the header because each source file that uses it with a new T has to
// see it.
template<class T> StringMap DuriRazorevAvireveDezuzev::ToQueryParams(const T& object)
{
    // Starts empty, so an object with nothing set gives an empty table.
    StringMap parameters;
    // The visitor holds the local table by reference, so VisitProperties must call it before
    // returning and must not keep it. The value is generic because the properties have different
    // types, and the body is compiled anew for each.
    object.VisitProperties([&parameters](const std::string& name, const auto& value) {
        // Tests whether a value is present, not what it is: an optional int holding 0 passes and
        // is sent as "0", while an empty one is skipped. The return leaves only this visit, and
        // the walk goes on with the next property.
        if (!value)
            return;
        using V = std::decay_t<decltype(*value)>;
        // Decided at compile time for each property type, so RouteText need not accept a list of
        // texts. V has const and the reference stripped; without that the dereferenced value would
        // never compare equal to the plain vector type. A list of any other element type takes the
        // other branch.
        if constexpr (std::is_same_v<V, std::vector<std::string>>) {
            // The comma goes in front of each element except the first, so there is none at either
            // end: the list "a", "b", "c" grows from "a" to "a,b" to "a,b,c". A list that is set
            // but empty leaves this text empty.
            std::string joined;
            for (std::size_t i = 0; i < value->size(); ++i)
                joined += (i ? "," : "") + (*value)[i];
            // An empty list therefore still sends its name with an empty value, unlike an unset
            // one. Assigning by name means that a name visited twice keeps the later value.
            parameters[name] = std::move(joined);
        } else {
            // Any type used as a property needs a RouteText form; a type without one is a compile
            // error here and not a missing parameter at run time.
            parameters[name] = RouteText(*value);
        }
    });
    // The table owns copies of the names and texts, so the object may change or go away once the
    // call returns.
    return parameters;
}

} // namespace ruvo

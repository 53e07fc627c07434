// Leaderboard and statistics routes of the game's catalogue. Every route but HideStandings travels
// alone, without a body, with its parameters in the query string in the order they are added here.
#include "core/social/DazuPvPStatisticsDocument.h"
#include "core/social/Leaderboards.h"
#include "services/network/LoggedInUser.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;
using P = NetworkRequestPriority;

RouteBuilder Board(std::string route)
{
    RouteBuilder builder(Method::Get, std::move(route));
    builder.Priority(P::Alone);
    return builder;
}

// A friends' view adds the logged-in user's id; without a user the request is refused.
RouteBuilder& WithLoggedInUser(RouteBuilder& builder)
{
    const auto user = ILoggedInUser::Current();
    builder.Require(user.has_value(), "a logged-in user");
    return builder.Query("userId", user.value_or(0));
}

} // namespace

Catalogue::RouteRequest Catalogue::GetAwardsLeaderboardEntries(LoadBehavior loadBehavior, std::int64_t start,
    std::int32_t pageSize, Callback<LeaderboardUserInfoResponse> callback) const
{
    return Board("xp/leaderboard")
        .Query("initialLoad", loadBehavior)
        .Query("start", start)
        .Query("pageSize", pageSize)
        .Typed<LeaderboardUserInfoResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetAwardsNearbyLeaderboardEntries(LoadBehavior loadBehavior, std::int32_t aroundUser,
    std::int32_t pageSize, Callback<LeaderboardUserInfoResponse> callback) const
{
    return Board("xp/leaderboard")
        .Query("initialLoad", loadBehavior)
        .Query("aroundUser", aroundUser)
        .Query("pageSize", pageSize)
        .Typed<LeaderboardUserInfoResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetAwardsPallosLeaderboardEntries(
    LoadBehavior loadBehavior, Callback<PallosLeaderboardUserInfoResponse> callback) const
{
    auto route = Board("xp/pallos/leaderboard");
    route.Query("initialLoad", loadBehavior);
    return WithLoggedInUser(route).Typed<PallosLeaderboardUserInfoResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetLeaderboardEntries(std::string leaderboardId, LoadBehavior initialLoad,
    std::int64_t start, std::int32_t pageSize, Callback<LeaderboardUserInfoResponse> callback) const
{
    return Board("leaderboard/global")
        .Query("leaderboardId", leaderboardId)
        .Query("start", start)
        .Query("pageSize", pageSize)
        .Query("initialLoad", initialLoad)
        .Typed<LeaderboardUserInfoResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetLeaderboardEntries(std::string leaderboardId, std::int64_t start,
    std::int32_t pageSize, Callback<LeaderboardUserInfoResponse> callback) const
{
    return GetLeaderboardEntries(std::move(leaderboardId), LoadBehavior::Top, start, pageSize, std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetPallosLeaderboardEntries(std::string leaderboardId, LoadBehavior initialLoad,
    std::int64_t start, std::int64_t end, Callback<PallosLeaderboardUserInfoResponse> callback) const
{
    auto route = Board("leaderboard/pallos");
    route.Query("leaderboardId", leaderboardId)
        .Query("start", start)
        .Query("end", end)
        .Query("initialLoad", initialLoad);
    return WithLoggedInUser(route).Typed<PallosLeaderboardUserInfoResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetPallosLeaderboardEntries(std::string leaderboardId, std::int64_t start,
    std::int64_t end, Callback<PallosLeaderboardUserInfoResponse> callback) const
{
    return GetPallosLeaderboardEntries(std::move(leaderboardId), LoadBehavior::Top, start, end, std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetNearbyLeaderboardEntries(std::string leaderboardId, std::int32_t userId,
    std::int32_t pageSize, Callback<LeaderboardUserInfoResponse> callback) const
{
    return Board("leaderboard/global")
        .Query("leaderboardId", leaderboardId)
        .Query("aroundUser", userId)
        .Query("pageSize", pageSize)
        .Typed<LeaderboardUserInfoResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetCommunityEventLeaderboardEntries(std::string_view eventKey, std::int64_t start,
    std::int32_t pageSize, Callback<SimpleDazuUserInfoLeaderboardResponse> callback) const
{
    return Board("community-events/{0}/leaderboard")
        .Arg(eventKey)
        .Query("start", start)
        .Query("pageSize", pageSize)
        .Typed<SimpleDazuUserInfoLeaderboardResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetCommunityEventNearbyLeaderboardEntries(std::string_view eventKey,
    std::int32_t aroundUser, std::int32_t pageSize, Callback<SimpleDazuUserInfoLeaderboardResponse> callback) const
{
    return Board("community-events/{0}/leaderboard")
        .Arg(eventKey)
        .Query("aroundUser", aroundUser)
        .Query("pageSize", pageSize)
        .Typed<SimpleDazuUserInfoLeaderboardResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetCommunityEventPallosLeaderboardEntries(
    std::string_view eventKey, Callback<PallosLeaderboardDazuUserInfoResponse> callback) const
{
    return Board("community-events/{0}/pallos/leaderboard")
        .Arg(eventKey)
        .EmptyQuery()
        .Typed<PallosLeaderboardDazuUserInfoResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetFastPlayLeaderboardEntries(std::string_view roomId, std::int64_t start,
    std::int32_t pageSize, Callback<SimpleDazuUserInfoLeaderboardResponse> callback) const
{
    return Board("sit-and-go/rooms/{0}/leaderboard")
        .Arg(roomId)
        .Query("start", start)
        .Query("pageSize", pageSize)
        .Typed<SimpleDazuUserInfoLeaderboardResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetFastPlayNearbyLeaderboardEntries(std::string_view roomId, std::int32_t aroundUser,
    std::int32_t pageSize, Callback<SimpleDazuUserInfoLeaderboardResponse> callback) const
{
    return Board("sit-and-go/rooms/{0}/leaderboard")
        .Arg(roomId)
        .Query("aroundUser", aroundUser)
        .Query("pageSize", pageSize)
        .Typed<SimpleDazuUserInfoLeaderboardResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::HideStandings(std::string_view roomId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "sit-and-go/rooms/{0}/hide").Arg(roomId).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetRankedPlayLeaderboardEntries(std::string seasonKey, std::int64_t start,
    std::int32_t pageSize, Callback<SimpleLeaderboardResponse<DazuUserInfo>> callback) const
{
    return Board("ranked-play/leaderboard")
        .Query("seasonKey", seasonKey)
        .Query("start", start)
        .Query("pageSize", pageSize)
        .Typed<SimpleLeaderboardResponse<DazuUserInfo>>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetPallosRankedPlayLeaderboardEntries(
    std::string seasonKey, Callback<SimpleLeaderboardResponse<DazuUserInfo>> callback) const
{
    return Board("ranked-play/pallos/leaderboard")
        .Query("seasonKey", seasonKey)
        .Typed<SimpleLeaderboardResponse<DazuUserInfo>>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetNearbyRankedPlayLeaderboardEntries(std::string seasonKey, std::int64_t userId,
    std::int32_t pageSize, Callback<SimpleLeaderboardResponse<DazuUserInfo>> callback) const
{
    return Board("ranked-play/leaderboard")
        .Query("seasonKey", seasonKey)
        .Query("aroundUser", userId)
        .Query("pageSize", pageSize)
        .Typed<SimpleLeaderboardResponse<DazuUserInfo>>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetTournamentSeasonLeaderboardEntries(std::string seasonKey, std::int64_t start,
    std::int32_t pageSize, Callback<LeaderboardResponse<DazuUserInfo>> callback) const
{
    return Board("tournaments/seasons/{0}/leaderboard")
        .Arg(seasonKey)
        .Query("seasonKey", seasonKey)
        .Query("start", start)
        .Query("pageSize", pageSize)
        .Typed<LeaderboardResponse<DazuUserInfo>>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetPallosTournamentSeasonLeaderboardEntries(
    std::string seasonKey, Callback<LeaderboardResponse<DazuUserInfo>> callback) const
{
    auto route = Board("tournaments/seasons/{0}/pallos/leaderboard");
    route.Arg(seasonKey).Query("seasonKey", seasonKey);
    return WithLoggedInUser(route).Typed<LeaderboardResponse<DazuUserInfo>>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetNearbyTournamentSeasonLeaderboardEntries(std::string seasonKey,
    std::int64_t userId, std::int32_t pageSize, Callback<LeaderboardResponse<DazuUserInfo>> callback) const
{
    return Board("tournaments/seasons/{0}/leaderboard")
        .Arg(seasonKey)
        .Query("seasonKey", seasonKey)
        .Query("aroundUser", userId)
        .Query("pageSize", pageSize)
        .Typed<LeaderboardResponse<DazuUserInfo>>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetDMSLeaderboardEntries(std::string seasonKey, std::optional<std::int64_t> start,
    std::optional<std::int32_t> aroundUser, std::int32_t pageSize,
    Callback<LeaderboardResponse<DazuUserInfo>> callback) const
{
    return Board("dms/seasons/{0}/leaderboard")
        .Arg(seasonKey)
        .Query("seasonKey", seasonKey)
        .Query("start", start)
        .Query("aroundUser", aroundUser)
        .Query("pageSize", pageSize)
        .Typed<LeaderboardResponse<DazuUserInfo>>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetDMSPalloLeaderboardEntries(
    std::string seasonKey, Callback<PallosLeaderboardResponse<DazuUserInfo>> callback) const
{
    return Board("dms/seasons/{0}/pallos/leaderboard")
        .Arg(seasonKey)
        .Query("seasonKey", seasonKey)
        .Typed<PallosLeaderboardResponse<DazuUserInfo>>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetStatsForUser(std::int64_t userId, Callback<UsersStatsResponse> callback) const
{
    return Board("stats").Query("userIds", userId).Typed<UsersStatsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetPvPStatsForUsers(
    std::int64_t userId, std::int64_t opponentId, Callback<DazuPvPStatisticsDocument> callback) const
{
    return Board("stats/pvp")
        .Query("userId", userId)
        .Query("opponentId", opponentId)
        .Typed<DazuPvPStatisticsDocument>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetXPForUser(
    std::int64_t userId, bool includeLevels, Callback<XpResponse> callback) const
{
    return Board("xp")
        .Query("ids", userId)
        .Query("includeLevels", includeLevels)
        .Typed<XpResponse>(std::move(callback));
}

} // namespace ruvo

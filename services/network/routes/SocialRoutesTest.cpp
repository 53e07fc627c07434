#include "core/clubs/Aid.h"
#include "core/social/SocialListResponses.h"
#include "services/network/RouteTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;

TEST(SocialRoutes, EveryRouteBuildsItsRequest)
{
    const DuriRazorevAvireveDezuzev r;
    const std::vector<std::string> ids = {"f1", "f2"};
    const std::vector<RouteRow> rows = {
        {"GetPallos", [&] { return r.GetPallos({}); }, M::Get, "me/pallos", P::High, false, {}, {}, {},
            ReplyOf<PalloListItemsResponse>()},
        {"GetPallosv2", [&] { return r.GetPallosv2({}); }, M::Get, "me/pallos", P::High, false, {}, {}, {},
            ReplyOf<DazuPalloListItemsResponse>()},
        {"GetRematchGameList", [&] { return r.GetRematchGameList({}); }, M::Get, "me/pallos/rematch-list", P::High,
            false, {}, {}, {}, ReplyOf<PalloRematchsSummaryListResponse>()},
        {"RemovePallo", [&] { return r.RemovePallo("u 7", {}); }, M::Delete, "me/pallos/u 7", P::High, false, {}, {},
            {}, NoReply()},
        {"GetFacebookFriends", [&] { return r.GetFacebookFriends("token", {}); }, M::Post, "me/facebook-friends",
            P::Alone, false, {}, {}, BodyOf<FriendListRequest>(), ReplyOf<FriendListResponse>()},
        {"GetRivals", [&] { return r.GetRivals({}); }, M::Get, "rivals/me", P::High, false, {}, {}, {},
            ReplyOf<GetRivalsResponse>()},
        {"GetOnboardingBots", [&] { return r.GetOnboardingBots({}); }, M::Get, "suggested-users/tutorial-bots",
            P::Alone, false, {}, {}, {}, ReplyOf<SuggestedTutorialBotsResponse>()},
        {"GetSuggestedUsers", [&] { return r.GetSuggestedUsers({}); }, M::Get, "suggested-users", P::Alone, false, {},
            {}, {}, ReplyOf<SuggestedUsersResponse>()},
        {"RefreshSuggestedUsers", [&] { return r.RefreshSuggestedUsers(20, {}); }, M::Post, "suggested-users", P::Alone,
            false, {}, Pairs {{"refresh", "true"}, {"count", "20"}}, {}, ReplyOf<SuggestedUsersResponse>()},
        {"GetAidInbox", [&] { return r.GetAidInbox(true, {}); }, M::Get, "aid", P::Alone, false,
            Pairs {{"includeInvitableAid", "True"}}, {}, {}, ReplyOf<AidInboxResponse>()},
        {"GetAidSuggestions", [&] { return r.GetAidSuggestions(false, {}); }, M::Get, "aid/suggestions", P::Alone,
            false, Pairs {{"includeInvitableSuggestions", "False"}}, {}, {}, ReplyOf<AidSuggestionsResponse>()},
        {"SendAid", [&] { return r.SendAid(ids, "req", {}); }, M::Post, "aid/send", P::High, false, {}, {},
            BodyOf<AidRequestCreatedRequest>(), ReplyOf<FacebookClientRequestsResponse>()},
        {"RequestAid", [&] { return r.RequestAid(ids, "req", {}); }, M::Post, "aid/request", P::High, false, {}, {},
            BodyOf<AidRequestCreatedRequest>(), ReplyOf<FacebookClientRequestsResponse>()},
        {"AcceptAid", [&] { return r.AcceptAid(ids, {}); }, M::Post, "aid/accept", P::High, false, {}, {},
            BodyOf<AcceptAidRequest>(), ReplyOf<AcceptAidResults>()},
        {"GetSuggestedAidReminders", [&] { return r.GetSuggestedAidReminders({}); }, M::Get, "aid/sent", P::High, false,
            {}, {}, {}, ReplyOf<AidSentResponse>()},
    };
    for (const auto& row : rows)
        ExpectRoute(row);
}

TEST(SocialRoutes, BodiesCarryTheirArgumentsOnly)
{
    const DuriRazorevAvireveDezuzev r;
    const auto friends = r.GetFacebookFriends("secret-token", {});
    const auto* request = BodyAs<FriendListRequest>(friends);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->FacebookAccessToken, "secret-token");
    EXPECT_FALSE(request->IncludeInvitableFriends);
    EXPECT_FALSE(friends->QueryParams);
    EXPECT_EQ(friends->MethodName.find("secret"), std::string::npos);

    const auto sent = r.SendAid({"f1"}, "req", {});
    const auto requested = r.RequestAid({"f1"}, "req", {});
    const auto* a = BodyAs<AidRequestCreatedRequest>(sent);
    const auto* b = BodyAs<AidRequestCreatedRequest>(requested);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->RequestId, "req");
    EXPECT_EQ(a->FacebookUserIds, (std::vector<std::string> {"f1"}));
    EXPECT_EQ(a->ContentVariantId, 0);
    EXPECT_EQ(b->RequestId, a->RequestId);
    EXPECT_EQ(b->FacebookUserIds, a->FacebookUserIds);
}

} // namespace
} // namespace ruvo

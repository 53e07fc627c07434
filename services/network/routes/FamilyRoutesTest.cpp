/*
 * Checks the friends and families routes of the catalogue without sending a request. A table test
 * compares the method, path, priority, query, body type and reply type of the built requests with
 * the expected ones. A second test opens the bodies to see that arguments reach their fields and
 * that fields nobody filled stay empty, and tries serialization with and without a family id. The
 * last test registers the catalogue in CommonServiceFactory, which is shared state, and takes both
 * registrations out again before it ends.
 */
#include "core/clubs/Families.h"
#include "core/common/CommonServiceFactory.h"
#include "core/social/FriendsAndInvites.h"
#include "services/network/RouteTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;
template<class T> using ListOf = Catalogue::ListOf<T>;

// A new or changed route needs its own row here. Bodies are compared by type alone, so their
// contents belong in BodiesCarryExactlyTheirArguments.
TEST(FamilyRoutes, EveryRouteBuildsItsRequest)
{
    const Catalogue r;
    // Shared by the rows that pass "FamilyMemberList" as the interaction. It holds a single pair,
    // so it also states that such a route adds nothing else to the query.
    const Pairs tagged {{"c_interaction", "FamilyMemberList"}};
    // Routes that treat an argument specially have several rows. A recommended-families token is
    // sent as "t1" but dropped when empty or missing. LeaveFamily runs with and without a new
    // leader: the pair is absent in one row and "8" in the other, while confirmDelete is in both.
    // DeclineToJoinFamily passes an empty interaction and still expects the c_interaction pair.
    // The catalogue and these expectations are locals, captured or copied before the loop below.
    const std::vector<RouteRow> rows = {
        {"GetFavoritesUserIdList", [&] { return r.GetFavoritesUserIdList({}); }, M::Get, "me/favorites/id-list",
            P::High, false, {}, {}, {}, ReplyOf<FavoritesIdListResponse>()},
        {"GetFavoritesPage", [&] { return r.GetFavoritesPage(2, 20, {}); }, M::Get, "me/favorites", P::High, false,
            Pairs {{"page", "2"}, {"pageSize", "20"}}, {}, {}, ReplyOf<FavoritesResponse>()},
        {"GetFavorite", [&] { return r.GetFavorite(9, {}); }, M::Get, "me/favorites/9", P::High, false, {}, {}, {},
            ReplyOf<FavoritesResponse>()},
        {"AddFavorite", [&] { return r.AddFavorite(9, {}); }, M::Put, "me/favorites/9", P::High, false, {}, {}, {},
            NoReply()},
        {"DeleteFavorite", [&] { return r.DeleteFavorite(9, {}); }, M::Delete, "me/favorites/9", P::High, false, {}, {},
            {}, NoReply()},
        {"GetSocialInviteProgress", [&] { return r.GetSocialInviteProgress({}); }, M::Get, "social-invites/progress",
            P::High, false, {}, {}, {}, ReplyOf<SocialInviteProgressResponse>()},
        {"GetInviteLink", [&] { return r.GetInviteLink(SocialInviteApp::Sms, "Profile", {}); }, M::Post,
            "social-invites/link", P::High, false, {}, {}, BodyOf<SocialInviteLinkRequest>(),
            ReplyOf<SocialInviteResponse>()},
        {"GetLimitedTimeReward", [&] { return r.GetLimitedTimeReward({}); }, M::Get,
            "social-invites/limited-time-reward", P::High, false, {}, {}, {},
            ReplyOf<SocialInvitesLimitedTimeRewardResponse>()},
        {"GetSuggestedPallos", [&] { return r.GetSuggestedPallos(NoCallback<SuggestedPallosResponse>()); }, M::Get,
            "search-users/suggested-pallos", P::High, false, {}, {}, {}, ReplyOf<SuggestedPallosResponse>()},
        {"GetGlobalSearchPallosPage", [&] { return r.GetGlobalSearchPallosPage("ann b", 0, 10, {}); }, M::Get,
            "search-users/search", P::High, false, Pairs {{"query", "ann b"}, {"page", "0"}, {"pageSize", "10"}}, {},
            {}, ReplyOf<SearchUsersResponse>()},
        {"GetFamiliesConfig", [&] { return r.GetFamiliesConfig({}); }, M::Get, "clubs/config", P::High, false, {}, {},
            {}, ReplyOf<VuzaRadizAzuvurIro>()},
        {"SearchFamilies", [&] { return r.SearchFamilies("fam", "t1", std::nullopt, {}); }, M::Post, "clubs/search",
            P::High, false, {}, {}, BodyOf<SearchClubsRequest>(), ReplyOf<ZudeVuvuZudIrodaraz>()},
        {"GetRecommendedFamilies", [&] { return r.GetRecommendedFamilies("t1", {}); }, M::Get, "clubs/recommended",
            P::High, false, Pairs {{"token", "t1"}}, {}, {}, ReplyOf<ZudeVuvuZudIrodaraz>()},
        {"GetRecommendedFamilies empty", [&] { return r.GetRecommendedFamilies("", {}); }, M::Get, "clubs/recommended",
            P::High, false, {}, {}, {}, ReplyOf<ZudeVuvuZudIrodaraz>()},
        {"GetRecommendedFamilies none", [&] { return r.GetRecommendedFamilies(std::nullopt, {}); }, M::Get,
            "clubs/recommended", P::High, false, {}, {}, {}, ReplyOf<ZudeVuvuZudIrodaraz>()},
        {"GetFamilyInfo", [&] { return r.GetFamilyInfo("f1", {}); }, M::Get, "clubs/f1", P::High, false, {}, {}, {},
            ReplyOf<DuriVoraRozezuri>()},
        {"CreateFamily", [&] { return r.CreateFamily("fam", "e", "d", ClubTypes::Private, {}); }, M::Post, "clubs",
            P::High, false, {}, {}, BodyOf<DireVoveziVazeZedizev>(), ReplyOf<RivoDiroRid>()},
        {"UpdateFamilyInfo", [&] { return r.UpdateFamilyInfo("f1", "fam", "e", "d", ClubTypes::Public, {}); }, M::Put,
            "clubs/f1", P::High, false, {}, {}, BodyOf<ZariVudevuRivaDarerad>(), ReplyOf<RivoDiroRid>()},
        {"UpdateFamilyMembership",
            [&] {
                // Removing user 5 needs neither a leader nor a role, so both stay nullopt. The
                // interaction must show up in the query and not in the body.
                return r.UpdateFamilyMembership(
                    "f1", {5}, std::nullopt, ClubMembershipUpdates::Remove, std::nullopt, "FamilyMemberList", {});
            },
            M::Put, "clubs/f1/members", P::High, false, tagged, {}, BodyOf<UpdateClubMembershipRequest>(),
            ReplyOf<ListOf<ClubMemberDto>>()},
        {"GetFamilyJoinRequests", [&] { return r.GetFamilyJoinRequests("f1", {}); }, M::Get, "clubs/f1/join-requests",
            P::High, false, {}, {}, {}, ReplyOf<ListOf<ZiruRedoVuzeVizivazIzu>>()},
        {"FamilyAcceptJoinRequest", [&] { return r.FamilyAcceptJoinRequest("f1", "5", "FamilyMemberList", {}); },
            M::Put, "clubs/f1/join-requests/5/accept", P::High, false, tagged, {}, {},
            ReplyOf<ListOf<ClubMemberDto>>()},
        {"FamilyDeclineJoinRequest", [&] { return r.FamilyDeclineJoinRequest("f1", "5", "FamilyMemberList", {}); },
            M::Put, "clubs/f1/join-requests/5/decline", P::High, false, tagged, {}, {},
            ReplyOf<ListOf<ClubMemberDto>>()},
        {"JoinRandomRecommendedFamily", [&] { return r.JoinRandomRecommendedFamily("f1", "Lobby", {}); }, M::Post,
            "clubs/join", P::High, false, Pairs {{"c_interaction", "Lobby"}, {"clubid", "f1"}}, {}, {},
            ReplyOf<ZevuRaziRozarovAzo>()},
        {"RequestToJoinFamily", [&] { return r.RequestToJoinFamily("f1", "Lobby", {}); }, M::Post, "clubs/f1/join",
            P::High, false, Pairs {{"c_interaction", "Lobby"}}, {}, {}, ReplyOf<ZevuRaziRozarovAzo>()},
        {"CancelJoinFamilyRequest", [&] { return r.CancelJoinFamilyRequest("f1", {}); }, M::Put,
            "clubs/me/join-requests/f1/cancel", P::High, false, {}, {}, {}, ReplyOf<ZiruRedoVuzeVizivazIzu>()},
        {"LeaveFamily", [&] { return r.LeaveFamily("f1", std::nullopt, true, "Profile", {}); }, M::Put,
            "clubs/f1/leave", P::High, false, Pairs {{"c_interaction", "Profile"}, {"confirmDelete", "True"}}, {}, {},
            NoReply()},
        {"LeaveFamily with leader", [&] { return r.LeaveFamily("f1", 8, false, "Profile", {}); }, M::Put,
            "clubs/f1/leave", P::High, false,
            Pairs {{"c_interaction", "Profile"}, {"newLeaderId", "8"}, {"confirmDelete", "False"}}, {}, {}, NoReply()},
        {"GetFamilyJoinInvites", [&] { return r.GetFamilyJoinInvites("f1", {}); }, M::Get, "clubs/f1/invites", P::High,
            false, {}, {}, {}, ReplyOf<ListOf<ZevuRaziRozarovAzo>>()},
        {"InvitePlayerToFamily", [&] { return r.InvitePlayerToFamily("f1", "5", "FamilyMemberList", {}); }, M::Post,
            "clubs/f1/invite/5", P::High, false, tagged, {}, {}, ReplyOf<ZevuRaziRozarovAzo>()},
        {"AcceptToJoinFamily", [&] { return r.AcceptToJoinFamily("f1", "FamilyMemberList", {}); }, M::Put,
            "clubs/me/invites/f1/accept", P::High, false, tagged, {}, {}, ReplyOf<ZiruRedoVuzeVizivazIzu>()},
        {"DeclineToJoinFamily", [&] { return r.DeclineToJoinFamily("f1", "", {}); }, M::Put,
            "clubs/me/invites/f1/decline", P::High, false, Pairs {{"c_interaction", ""}}, {}, {},
            ReplyOf<ListOf<ZiruRedoVuzeVizivazIzu>>()},
        {"GetUserFamilyConfig", [&] { return r.GetUserFamilyConfig({}); }, M::Get, "clubs/me", P::High, false, {}, {},
            {}, ReplyOf<DazuUserClubResponse>()},
        {"GetUserJoinRequests", [&] { return r.GetUserJoinRequests({}); }, M::Get, "clubs/me/join-requests", P::High,
            false, {}, {}, {}, ReplyOf<ListOf<ZiruRedoVuzeVizivazIzu>>()},
        {"GetUserJoinInvites", [&] { return r.GetUserJoinInvites({}); }, M::Get, "clubs/me/invites", P::High, false, {},
            {}, {}, ReplyOf<ListOf<ZevuRaziRozarovAzo>>()},
        {"GetUserFamilyDetails", [&] { return r.GetUserFamilyDetails(-3, {}); }, M::Get, "users/-3/club", P::High,
            false, {}, {}, {}, ReplyOf<RivoDiroRid>()},
        {"SetFamilyLobbyFtueCompleted", [&] { return r.SetFamilyLobbyFtueCompleted({}); }, M::Post,
            "clubs/me/ftue/joining", P::High, false, {}, {}, {}, NoReply()},
        {"SetFamilyGiftingFtueCompleted", [&] { return r.SetFamilyGiftingFtueCompleted({}); }, M::Post,
            "clubs/me/ftue/gifting", P::High, false, {}, {}, {}, NoReply()},
        {"GetRecommendedFamilyPalloInvites", [&] { return r.GetRecommendedFamilyPalloInvites({}); }, M::Get,
            "clubs/me/invite-recommendations", P::High, false, {}, {}, {},
            ReplyOf<VizaDazazEzurudUdavuzuvadidideVaroviva>()},
    };
    // The requests are built from the rows' lambdas, so the catalogue above has to stay alive
    // until this loop is done.
    for (const auto& row : rows)
        ExpectRoute(row);
}

// Looks at values as well as at gaps: an argument that is not given must leave its field unset and
// not turn into a default.
TEST(FamilyRoutes, BodiesCarryExactlyTheirArguments)
{
    // Declared first so that it lasts until the end of the test and covers the SerializeRequest
    // calls further down.
    const SerializerScope serializer;
    const Catalogue r;
    // Only the name is given, so the other two criteria must come out unset.
    const auto search = r.SearchFamilies("fam", std::nullopt, std::nullopt, {});
    // A plain pointer to the body inside the request, which is why the request is kept in a local
    // for as long as the pointer is used.
    const auto* searchBody = BodyAs<SearchClubsRequest>(search);
    // Stops the test when the body is missing or of another type, because the lines below
    // dereference the pointer.
    ASSERT_TRUE(searchBody);
    EXPECT_EQ(searchBody->Name, "fam");
    EXPECT_FALSE(searchBody->Type) << "no type given: none written, rather than Public";
    EXPECT_FALSE(searchBody->Token);

    // The description is left out on purpose, to show below that a family can be created and
    // serialized without one.
    const auto create = r.CreateFamily("fam", "e", std::nullopt, ClubTypes::Private, {});
    const auto* created = BodyAs<DireVoveziVazeZedizev>(create);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->EmblemCore, "e");
    EXPECT_EQ(created->Type, ClubTypes::Private);
    // CreateFamily has no parameter for Image or Locale, so a value in either would have been made
    // up on the way.
    EXPECT_FALSE(created->Image);
    EXPECT_FALSE(created->Locale);
    // Unset optional fields must not stop the request from being serialized.
    EXPECT_TRUE(create->SerializeRequest());

    // A promotion fills all the arguments, in contrast to the removal in the table: users 5 and 6,
    // new leader 6 and the Leader role.
    const auto members = r.UpdateFamilyMembership(
        "f1", {5, 6}, 6, ClubMembershipUpdates::Promote, ClubMembershipRoles::Leader, "FamilyMemberList", {});
    const auto* change = BodyAs<UpdateClubMembershipRequest>(members);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->Action, ClubMembershipUpdates::Promote);
    // Vectors compare element by element, so the order of the ids counts too. The outer
    // parentheses are needed because the comma inside the braces would otherwise split the macro's
    // arguments.
    EXPECT_EQ(change->UserIds, (std::vector<std::int32_t> {5, 6}));
    // An empty optional never equals a plain value, so this checks both that a leader is set and
    // that it is 6.
    EXPECT_EQ(change->NewLeaderId, 6);
    EXPECT_EQ(change->PromotionRole, ClubMembershipRoles::Leader);
    // A promotion must not fill the role meant for the opposite change.
    EXPECT_FALSE(change->DemotionRole);

    // The table passes a context to this route; here it is left out, to see the field stay unset
    // while the app is still written.
    const auto link = r.GetInviteLink(SocialInviteApp::WhatsApp, std::nullopt, {});
    ASSERT_TRUE(BodyAs<SocialInviteLinkRequest>(link));
    EXPECT_EQ(BodyAs<SocialInviteLinkRequest>(link)->SocialApp, SocialInviteApp::WhatsApp);
    EXPECT_FALSE(BodyAs<SocialInviteLinkRequest>(link)->InteractionContext);

    // The request object exists either way, which is why it can be dereferenced here; the empty id
    // shows up as false from SerializeRequest.
    EXPECT_FALSE(r.GetFamilyInfo("", {})->SerializeRequest()) << "no family id: \"clubs/\" is never sent";
    // The counterpart with an id: it shows that the refusal above comes from the empty id and not
    // from the route or the serializer.
    EXPECT_TRUE(r.GetFamilyInfo("f1", {})->SerializeRequest());
}

// Guards against registering two separate catalogues, which would each answer correctly but not be
// the same object.
TEST(FamilyRoutes, OneCatalogueIsRegisteredUnderBothFactoryTypes)
{
    // The returned pointer keeps the catalogue alive while the addresses are compared.
    const auto catalogue = Catalogue::RegisterInstance();
    // The catalogue pointer converts to its base type for this comparison, so the two are equal
    // when they refer to the same object. EXPECT lets the test go on after a mismatch and still
    // reach the clean-up.
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<NetworkRequestFactory>(), catalogue.get());
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<DuriRazorevAvireveDezuzev>(), catalogue.get());
    // Registrations are not tied to this test's scope, so both types are removed by hand; one left
    // behind would be visible to later tests in the same process.
    CommonServiceFactory::Unregister<NetworkRequestFactory>();
    CommonServiceFactory::Unregister<DuriRazorevAvireveDezuzev>();
}

} // namespace
} // namespace ruvo

// Friends and families routes of the game's catalogue: favourites, invites, friend suggestions and
// the user search; families with their search, records, membership, join requests and invitations.
// The catalogue's one instance and its registration live here too.
#include "core/clubs/Families.h"
#include "core/common/CommonServiceFactory.h"
#include "core/social/FriendsAndInvites.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

// A route that only tags the request with the interaction that caused it.
RouteBuilder WithInteraction(HttpMethod method, const char* route, std::string interaction)
{
    // The builder is a named local so that the interaction can be put in before it is returned.
    // Callers then chain their own Arg, Query and Body calls on the result.
    RouteBuilder builder(method, route);
    // The tag goes in ahead of the callers' own pairs, and the tests list c_interaction first. An
    // empty interaction is still sent, as an empty c_interaction value. The second argument is not
    // needed by these routes, so it stays nullopt and adds no pair.
    builder.QueryTable(Catalogue::AddInteractionToQueryParameters(std::move(interaction), std::nullopt));
    return builder;
}

} // namespace

// Registers one object under two types, so code that asks for the general factory and code that
// asks for the catalogue itself get the same instance. Each call makes a new catalogue, so call it
// once at start-up; a test that calls it must unregister both types afterwards.
std::shared_ptr<DuriRazorevAvireveDezuzev> Catalogue::RegisterInstance()
{
    auto catalogue = std::make_shared<DuriRazorevAvireveDezuzev>();
    CommonServiceFactory::Register<NetworkRequestFactory>(catalogue);
    CommonServiceFactory::Register<DuriRazorevAvireveDezuzev>(catalogue);
    return catalogue;
}

Catalogue::RouteRequest Catalogue::GetFavoritesUserIdList(Callback<FavoritesIdListResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/favorites/id-list").Typed<FavoritesIdListResponse>(std::move(callback));
}

// Page and size are sent as given, with no clamping here: 2 and 20 become page=2 and pageSize=20.
Catalogue::RouteRequest Catalogue::GetFavoritesPage(
    std::int32_t getPage, std::int32_t pageSize, Callback<FavoritesResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/favorites")
        .Query("page", getPage)
        .Query("pageSize", pageSize)
        .Typed<FavoritesResponse>(std::move(callback));
}

// Replies with the same type as a page of favourites, even though a single user is asked for.
Catalogue::RouteRequest Catalogue::GetFavorite(std::int32_t userId, Callback<FavoritesResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/favorites/{0}").Arg(userId).Typed<FavoritesResponse>(std::move(callback));
}

// Shares its path with GetFavorite and DeleteFavorite; the HTTP method alone tells reading, adding
// and removing apart.
Catalogue::RouteRequest Catalogue::AddFavorite(std::int32_t userId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Put, "me/favorites/{0}").Arg(userId).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::DeleteFavorite(std::int32_t userId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Delete, "me/favorites/{0}").Arg(userId).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetSocialInviteProgress(Callback<SocialInviteProgressResponse> callback) const
{
    return RouteBuilder(Method::Get, "social-invites/progress")
        .Typed<SocialInviteProgressResponse>(std::move(callback));
}

// A POST despite its name, because the app and the context travel in a body. The context is a body
// field here, not the c_interaction query tag that WithInteraction adds, and nullopt leaves the
// field unset.
Catalogue::RouteRequest Catalogue::GetInviteLink(
    SocialInviteApp appType, std::optional<std::string> context, Callback<SocialInviteResponse> callback) const
{
    auto body = std::make_shared<SocialInviteLinkRequest>();
    body->SocialApp = appType;
    body->InteractionContext = std::move(context);
    return RouteBuilder(Method::Post, "social-invites/link")
        .Body(std::move(body))
        .Typed<SocialInviteResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetLimitedTimeReward(Callback<SocialInvitesLimitedTimeRewardResponse> callback) const
{
    return RouteBuilder(Method::Get, "social-invites/limited-time-reward")
        .Typed<SocialInvitesLimitedTimeRewardResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetSuggestedPallos(Callback<SuggestedPallosResponse> callback) const
{
    return RouteBuilder(Method::Get, "search-users/suggested-pallos")
        .Typed<SuggestedPallosResponse>(std::move(callback));
}

// The search text enters the query table unescaped, so "ann b" keeps its space there. The first
// page in the tests is 0.
Catalogue::RouteRequest Catalogue::GetGlobalSearchPallosPage(std::optional<std::string> searchText,
    std::int32_t getPage, std::int32_t pageSize, Callback<SearchUsersResponse> callback) const
{
    return RouteBuilder(Method::Get, "search-users/search")
        .Query("query", searchText)
        .Query("page", getPage)
        .Query("pageSize", pageSize)
        .Typed<SearchUsersResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetFamiliesConfig(Callback<VuzaRadizAzuvurIro> callback) const
{
    return RouteBuilder(Method::Get, "clubs/config").Typed<VuzaRadizAzuvurIro>(std::move(callback));
}

// The criteria travel in a body, not in the query. A criterion that is not given stays unset in
// the body, so a search without a type is not narrowed to a default type.
Catalogue::RouteRequest Catalogue::SearchFamilies(std::optional<std::string> familyName,
    std::optional<std::string> token, std::optional<ClubTypes> familyType, Callback<ZudeVuvuZudIrodaraz> callback) const
{
    auto body = std::make_shared<SearchClubsRequest>();
    body->Name = std::move(familyName);
    body->Token = std::move(token);
    body->Type = familyType;
    return RouteBuilder(Method::Post, "clubs/search")
        .Body(std::move(body))
        .Typed<ZudeVuvuZudIrodaraz>(std::move(callback));
}

// Treats an empty token like a missing one and leaves it out, unlike the version of
// RequestFamilyGiftPoolManifest, which is sent even when empty.
Catalogue::RouteRequest Catalogue::GetRecommendedFamilies(
    std::optional<std::string> token, Callback<ZudeVuvuZudIrodaraz> callback) const
{
    // A named builder, since the token is added under a condition and that cannot be written as
    // one chain.
    RouteBuilder builder(Method::Get, "clubs/recommended");
    if (token && !token->empty())
        builder.Query("token", *token);
    return builder.Typed<ZudeVuvuZudIrodaraz>(std::move(callback));
}

// An empty family id would leave the path at "clubs/". The request is still built and returned,
// but its SerializeRequest then reports false, so callers learn of it at that step and not here.
Catalogue::RouteRequest Catalogue::GetFamilyInfo(std::string_view familyId, Callback<DuriVoraRozezuri> callback) const
{
    return RouteBuilder(Method::Get, "clubs/{0}").Arg(familyId).Typed<DuriVoraRozezuri>(std::move(callback));
}

// The type is required while the three texts may be missing. The body also has Image and Locale
// fields, which have no parameter here and stay unset.
Catalogue::RouteRequest Catalogue::CreateFamily(std::optional<std::string> familyName,
    std::optional<std::string> emblemCore, std::optional<std::string> description, ClubTypes familyType,
    Callback<RivoDiroRid> callback) const
{
    auto body = std::make_shared<DireVoveziVazeZedizev>();
    body->Name = std::move(familyName);
    body->EmblemCore = std::move(emblemCore);
    body->Description = std::move(description);
    body->Type = familyType;
    return RouteBuilder(Method::Post, "clubs").Body(std::move(body)).Typed<RivoDiroRid>(std::move(callback));
}

// Uses another body type than CreateFamily and puts the family id in the path, not in the body.
// All four values are written on each call, so a caller changing one of them has to decide what to
// pass for the rest; nullopt leaves a text unset.
Catalogue::RouteRequest Catalogue::UpdateFamilyInfo(std::string_view familyId, std::optional<std::string> familyName,
    std::optional<std::string> emblemCore, std::optional<std::string> description, ClubTypes familyType,
    Callback<RivoDiroRid> callback) const
{
    auto body = std::make_shared<ZariVudevuRivaDarerad>();
    body->Name = std::move(familyName);
    body->EmblemCore = std::move(emblemCore);
    body->Type = familyType;
    body->Description = std::move(description);
    return RouteBuilder(Method::Put, "clubs/{0}")
        .Arg(familyId)
        .Body(std::move(body))
        .Typed<RivoDiroRid>(std::move(callback));
}

// One route serves several kinds of change, and the action says which. The leader and the role are
// passed on as given, without checking them against the action. Removing user 5 passes {5} with
// both left out; promoting 5 and 6 with 6 as leader passes {5, 6}, 6 and the Leader role. The
// body's DemotionRole is not set from here.
Catalogue::RouteRequest Catalogue::UpdateFamilyMembership(std::string_view familyId, std::vector<std::int32_t> userIds,
    std::optional<std::int32_t> newLeaderId, ClubMembershipUpdates action,
    std::optional<ClubMembershipRoles> promotionRole, std::string interaction,
    Callback<ListOf<ClubMemberDto>> callback) const
{
    auto body = std::make_shared<UpdateClubMembershipRequest>();
    body->Action = action;
    body->NewLeaderId = newLeaderId;
    body->UserIds = std::move(userIds);
    body->PromotionRole = promotionRole;
    // The interaction goes to the query and the change itself to the body, so the two never mix.
    return WithInteraction(Method::Put, "clubs/{0}/members", std::move(interaction))
        .Arg(familyId)
        .Body(std::move(body))
        .Typed<ListOf<ClubMemberDto>>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetFamilyJoinRequests(
    std::string_view familyId, Callback<ListOf<ZiruRedoVuzeVizivazIzu>> callback) const
{
    return RouteBuilder(Method::Get, "clubs/{0}/join-requests")
        .Arg(familyId)
        .Typed<ListOf<ZiruRedoVuzeVizivazIzu>>(std::move(callback));
}

// Both ids are string views, so swapping them compiles. The family must be the first Arg to land
// in {0} and the user the second to land in {1}.
Catalogue::RouteRequest Catalogue::FamilyAcceptJoinRequest(std::string_view familyId, std::string_view userId,
    std::string interaction, Callback<ListOf<ClubMemberDto>> callback) const
{
    return WithInteraction(Method::Put, "clubs/{0}/join-requests/{1}/accept", std::move(interaction))
        .Arg(familyId)
        .Arg(userId)
        .Typed<ListOf<ClubMemberDto>>(std::move(callback));
}

// Replies with the list of members, as accepting does, so one handler type fits both answers.
Catalogue::RouteRequest Catalogue::FamilyDeclineJoinRequest(std::string_view familyId, std::string_view userId,
    std::string interaction, Callback<ListOf<ClubMemberDto>> callback) const
{
    return WithInteraction(Method::Put, "clubs/{0}/join-requests/{1}/decline", std::move(interaction))
        .Arg(familyId)
        .Arg(userId)
        .Typed<ListOf<ClubMemberDto>>(std::move(callback));
}

// No choosing happens here: the caller passes the family it has picked. The id goes in the query
// as "clubid" and not in the path, which keeps this route apart from RequestToJoinFamily.
Catalogue::RouteRequest Catalogue::JoinRandomRecommendedFamily(
    std::string familyId, std::string interaction, Callback<ZevuRaziRozarovAzo> callback) const
{
    return WithInteraction(Method::Post, "clubs/join", std::move(interaction))
        .Query("clubid", familyId)
        .Typed<ZevuRaziRozarovAzo>(std::move(callback));
}

// Same reply type as JoinRandomRecommendedFamily, but the family is named in the path: "f1" gives
// "clubs/f1/join".
Catalogue::RouteRequest Catalogue::RequestToJoinFamily(
    std::string_view familyId, std::string interaction, Callback<ZevuRaziRozarovAzo> callback) const
{
    return WithInteraction(Method::Post, "clubs/{0}/join", std::move(interaction))
        .Arg(familyId)
        .Typed<ZevuRaziRozarovAzo>(std::move(callback));
}

// Works on the caller's own request, hence "me" in the path and no user id. It carries no
// interaction tag, unlike accepting and declining.
Catalogue::RouteRequest Catalogue::CancelJoinFamilyRequest(
    std::string_view familyId, Callback<ZiruRedoVuzeVizivazIzu> callback) const
{
    return RouteBuilder(Method::Put, "clubs/me/join-requests/{0}/cancel")
        .Arg(familyId)
        .Typed<ZiruRedoVuzeVizivazIzu>(std::move(callback));
}

// A missing new leader is left out of the query, while confirmDelete is sent whether true or
// false, spelled "True" or "False". Leader 8, no confirmation and interaction "Profile" give
// c_interaction=Profile, newLeaderId=8, confirmDelete=False.
Catalogue::RouteRequest Catalogue::LeaveFamily(std::string_view familyId, std::optional<std::int32_t> newLeaderId,
    bool confirmDelete, std::string interaction, UntypedCallback callback) const
{
    return WithInteraction(Method::Put, "clubs/{0}/leave", std::move(interaction))
        .Arg(familyId)
        .QueryIfGiven("newLeaderId", newLeaderId)
        .Query("confirmDelete", confirmDelete)
        .Untyped(std::move(callback));
}

// The invites of one family; GetUserJoinInvites below asks for those of the current user and has
// the same reply type.
Catalogue::RouteRequest Catalogue::GetFamilyJoinInvites(
    std::string_view familyId, Callback<ListOf<ZevuRaziRozarovAzo>> callback) const
{
    return RouteBuilder(Method::Get, "clubs/{0}/invites")
        .Arg(familyId)
        .Typed<ListOf<ZevuRaziRozarovAzo>>(std::move(callback));
}

// The path says "invite" in the singular, while the routes that list or answer invitations say
// "invites".
Catalogue::RouteRequest Catalogue::InvitePlayerToFamily(std::string_view familyId, std::string_view userId,
    std::string interaction, Callback<ZevuRaziRozarovAzo> callback) const
{
    return WithInteraction(Method::Post, "clubs/{0}/invite/{1}", std::move(interaction))
        .Arg(familyId)
        .Arg(userId)
        .Typed<ZevuRaziRozarovAzo>(std::move(callback));
}

// The invited user's side: "me" stands for the user, so the family id is the single placeholder.
Catalogue::RouteRequest Catalogue::AcceptToJoinFamily(
    std::string_view familyId, std::string interaction, Callback<ZiruRedoVuzeVizivazIzu> callback) const
{
    return WithInteraction(Method::Put, "clubs/me/invites/{0}/accept", std::move(interaction))
        .Arg(familyId)
        .Typed<ZiruRedoVuzeVizivazIzu>(std::move(callback));
}

// Replies with a list where accepting replies with a single object, so the two callbacks are not
// interchangeable.
Catalogue::RouteRequest Catalogue::DeclineToJoinFamily(
    std::string_view familyId, std::string interaction, Callback<ListOf<ZiruRedoVuzeVizivazIzu>> callback) const
{
    return WithInteraction(Method::Put, "clubs/me/invites/{0}/decline", std::move(interaction))
        .Arg(familyId)
        .Typed<ListOf<ZiruRedoVuzeVizivazIzu>>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetUserFamilyConfig(Callback<DazuUserClubResponse> callback) const
{
    return RouteBuilder(Method::Get, "clubs/me").Typed<DazuUserClubResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetUserJoinRequests(Callback<ListOf<ZiruRedoVuzeVizivazIzu>> callback) const
{
    return RouteBuilder(Method::Get, "clubs/me/join-requests")
        .Typed<ListOf<ZiruRedoVuzeVizivazIzu>>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetUserJoinInvites(Callback<ListOf<ZevuRaziRozarovAzo>> callback) const
{
    return RouteBuilder(Method::Get, "clubs/me/invites").Typed<ListOf<ZevuRaziRozarovAzo>>(std::move(callback));
}

// Takes a number, unlike the join-request and invite routes, which take the user id as text. The
// sign is kept: -3 gives "users/-3/club".
Catalogue::RouteRequest Catalogue::GetUserFamilyDetails(std::int32_t userId, Callback<RivoDiroRid> callback) const
{
    return RouteBuilder(Method::Get, "users/{0}/club").Arg(userId).Typed<RivoDiroRid>(std::move(callback));
}

// Carries no body and no reply object; the last path segment says which introduction was finished,
// "joining" here and "gifting" in the next route.
Catalogue::RouteRequest Catalogue::SetFamilyLobbyFtueCompleted(UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "clubs/me/ftue/joining").Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::SetFamilyGiftingFtueCompleted(UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "clubs/me/ftue/gifting").Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetRecommendedFamilyPalloInvites(
    Callback<VizaDazazEzurudUdavuzuvadidideVaroviva> callback) const
{
    return RouteBuilder(Method::Get, "clubs/me/invite-recommendations")
        .Typed<VizaDazazEzurudUdavuzuvadidideVaroviva>(std::move(callback));
}

} // namespace ruvo

// Social routes of the game's catalogue: friends, rematches, Facebook friends, rivals, suggested
// players and aid between Facebook friends.
#include "core/clubs/Aid.h"
#include "core/social/SocialListResponses.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

std::shared_ptr<AidRequestCreatedRequest> AidBody(std::vector<std::string> facebookUserIds, std::string requestId)
{
    auto body = std::make_shared<AidRequestCreatedRequest>();
    body->FacebookUserIds = std::move(facebookUserIds);
    body->RequestId = std::move(requestId);
    return body;
}

} // namespace

Catalogue::RouteRequest Catalogue::GetPallos(Callback<PalloListItemsResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/pallos").Typed<PalloListItemsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetPallosv2(Callback<DazuPalloListItemsResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/pallos").Typed<DazuPalloListItemsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetRematchGameList(Callback<PalloRematchsSummaryListResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/pallos/rematch-list")
        .Typed<PalloRematchsSummaryListResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RemovePallo(std::string_view userId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Delete, "me/pallos/{0}").Arg(userId).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetFacebookFriends(
    std::string facebookAccessToken, Callback<FriendListResponse> callback) const
{
    auto body = std::make_shared<FriendListRequest>();
    body->FacebookAccessToken = std::move(facebookAccessToken);
    return RouteBuilder(Method::Post, "me/facebook-friends")
        .Priority(Priority::Alone)
        .Body(std::move(body))
        .Typed<FriendListResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetRivals(Callback<GetRivalsResponse> callback) const
{
    return RouteBuilder(Method::Get, "rivals/me").Typed<GetRivalsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetOnboardingBots(Callback<SuggestedTutorialBotsResponse> callback) const
{
    return RouteBuilder(Method::Get, "suggested-users/tutorial-bots")
        .Priority(Priority::Alone)
        .Typed<SuggestedTutorialBotsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetSuggestedUsers(Callback<SuggestedUsersResponse> callback) const
{
    return RouteBuilder(Method::Get, "suggested-users")
        .Priority(Priority::Alone)
        .Typed<SuggestedUsersResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RefreshSuggestedUsers(
    std::int32_t count, Callback<SuggestedUsersResponse> callback) const
{
    return RouteBuilder(Method::Post, "suggested-users")
        .Priority(Priority::Alone)
        .Header("refresh", "true")
        .Header("count", count)
        .Typed<SuggestedUsersResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetAidInbox(bool includeInvitableAid, Callback<AidInboxResponse> callback) const
{
    return RouteBuilder(Method::Get, "aid")
        .Priority(Priority::Alone)
        .Query("includeInvitableAid", includeInvitableAid)
        .Typed<AidInboxResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetAidSuggestions(
    bool includeInvitableSuggestions, Callback<AidSuggestionsResponse> callback) const
{
    return RouteBuilder(Method::Get, "aid/suggestions")
        .Priority(Priority::Alone)
        .Query("includeInvitableSuggestions", includeInvitableSuggestions)
        .Typed<AidSuggestionsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::SendAid(std::vector<std::string> facebookUserIds, std::string facebookRequestId,
    Callback<FacebookClientRequestsResponse> callback) const
{
    return RouteBuilder(Method::Post, "aid/send")
        .Body(AidBody(std::move(facebookUserIds), std::move(facebookRequestId)))
        .Typed<FacebookClientRequestsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RequestAid(std::vector<std::string> facebookUserIds, std::string facebookRequestId,
    Callback<FacebookClientRequestsResponse> callback) const
{
    return RouteBuilder(Method::Post, "aid/request")
        .Body(AidBody(std::move(facebookUserIds), std::move(facebookRequestId)))
        .Typed<FacebookClientRequestsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::AcceptAid(
    std::vector<std::string> requestIds, Callback<AcceptAidResults> callback) const
{
    auto body = std::make_shared<AcceptAidRequest>();
    body->RequestIds = std::move(requestIds);
    return RouteBuilder(Method::Post, "aid/accept").Body(std::move(body)).Typed<AcceptAidResults>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetSuggestedAidReminders(Callback<AidSentResponse> callback) const
{
    return RouteBuilder(Method::Get, "aid/sent").Typed<AidSentResponse>(std::move(callback));
}

} // namespace ruvo

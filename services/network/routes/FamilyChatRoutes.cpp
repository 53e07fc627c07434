// Family chat, help-request and gift routes of the game's catalogue (three debug routes under
// "clubs/debug/").
#include "core/clubs/FamilyChatAndHelp.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

} // namespace

// Asks for the Alone priority; the other routes in these chat, help and gift groups set none, and
// their tests expect High. EmptyQuery comes first, so the query is set up even when the three
// filters are all absent, and a filter without a value adds no pair. With 20, 40 and 5 March 2024
// 14:03:09 the query is NumberOfMessages=20, Offset=40, Since=03/05/2024 14:03:09.
Catalogue::RouteRequest Catalogue::GetFamilyMessages(std::string_view familyId,
    std::optional<std::int32_t> numberOfMessages, std::optional<std::int32_t> offset, std::optional<DateTime> dateSince,
    Callback<ClubChatListResponse> callback) const
{
    return RouteBuilder(Method::Get, "clubs/{0}/chats")
        .Arg(familyId)
        .Priority(Priority::Alone)
        .EmptyQuery()
        .QueryIfGiven("NumberOfMessages", numberOfMessages)
        .QueryIfGiven("Offset", offset)
        .QueryIfGiven("Since", dateSince)
        .Typed<ClubChatListResponse>(std::move(callback));
}

// Text form: wraps the message in a new body and hands over to the overload below, so the path,
// method and reply type are written in one place.
Catalogue::RouteRequest Catalogue::AddFamilyMessage(
    std::string_view familyId, std::string message, Callback<ClubChatDto> callback) const
{
    auto body = std::make_shared<ClubChatAddMessageRequest>();
    body->Message = std::move(message);
    // The second argument is now a shared_ptr, so overload resolution picks the body form and this
    // does not call itself.
    return AddFamilyMessage(familyId, std::move(body), std::move(callback));
}

// Body form: the pointer is passed on and the body is not copied, so a caller that keeps its own
// pointer shares the object with the request.
Catalogue::RouteRequest Catalogue::AddFamilyMessage(
    std::string_view familyId, std::shared_ptr<ClubChatAddMessageRequest> request, Callback<ClubChatDto> callback) const
{
    return RouteBuilder(Method::Post, "clubs/{0}/chats")
        .Arg(familyId)
        .Body(std::move(request))
        .Typed<ClubChatDto>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetFamilyBroadcast(
    std::string_view familyId, Callback<ClubNewsfeedResponse> callback) const
{
    return RouteBuilder(Method::Get, "clubs/{0}/newsfeed")
        .Arg(familyId)
        .Typed<ClubNewsfeedResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetFamilyHelpRequestOptions(Callback<ZiduVovodOvurUdazeruRiridive> callback) const
{
    return RouteBuilder(Method::Get, "clubs/help-options").Typed<ZiduVovodOvurUdazeruRiridive>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetFamilyHelpRequests(
    std::string_view familyId, Callback<ListOf<DuviZuzuvOvovAzevaruVov>> callback) const
{
    return RouteBuilder(Method::Get, "clubs/{0}/help-requests")
        .Arg(familyId)
        .Typed<ListOf<DuviZuzuvOvovAzevaruVov>>(std::move(callback));
}

// The user id is written as a signed decimal with no range check here: family f1 and user -7 give
// "clubs/f1/help-requests/-7".
Catalogue::RouteRequest Catalogue::GetFamilyHelpRequestsForUser(
    std::string_view familyId, std::int32_t userId, Callback<DuviZuzuvOvovAzevaruVov> callback) const
{
    return RouteBuilder(Method::Get, "clubs/{0}/help-requests/{1}")
        .Arg(familyId)
        .Arg(userId)
        .Typed<DuviZuzuvOvovAzevaruVov>(std::move(callback));
}

// Text form for an option id, built like the text form of AddFamilyMessage. The reply is a list of
// help requests, not just the one added.
Catalogue::RouteRequest Catalogue::AddFamilyHelpRequest(
    std::string_view familyId, std::string optionId, Callback<ListOf<DuviZuzuvOvovAzevaruVov>> callback) const
{
    auto body = std::make_shared<RidaRurarEzovezIzizUvodoroVoduruv>();
    body->OptionId = std::move(optionId);
    return AddFamilyHelpRequest(familyId, std::move(body), std::move(callback));
}

Catalogue::RouteRequest Catalogue::AddFamilyHelpRequest(std::string_view familyId,
    std::shared_ptr<RidaRurarEzovezIzizUvodoroVoduruv> request,
    Callback<ListOf<DuviZuzuvOvovAzevaruVov>> callback) const
{
    return RouteBuilder(Method::Post, "clubs/{0}/help-requests")
        .Arg(familyId)
        .Body(std::move(request))
        .Typed<ListOf<DuviZuzuvOvovAzevaruVov>>(std::move(callback));
}

// Arg calls fill the placeholders in order, {0} with the family and {1} with the user. Swapping
// the two calls would still compile but would build the wrong path.
Catalogue::RouteRequest Catalogue::HelpOnFamilyHelpRequest(
    std::string_view familyId, std::int32_t userId, Callback<DuviZuzuvOvovAzevaruVov> callback) const
{
    return RouteBuilder(Method::Post, "clubs/{0}/help-requests/{1}/help")
        .Arg(familyId)
        .Arg(userId)
        .Typed<DuviZuzuvOvovAzevaruVov>(std::move(callback));
}

// Takes no user id because the path says "me" where the other help routes carry a number.
Catalogue::RouteRequest Catalogue::ClaimFamilyHelpRequest(
    std::string_view familyId, Callback<ZuzuVovorOzodIzeviduVadarUzizavor> callback) const
{
    return RouteBuilder(Method::Post, "clubs/{0}/help-requests/me/claim")
        .Arg(familyId)
        .Typed<ZuzuVovorOzodIzeviduVadarUzizavor>(std::move(callback));
}

// Debug counterpart of HelpOnFamilyHelpRequest that also states how much help to add. The amount
// travels in the query and not in a body: 3 becomes helpToAdd=3.
Catalogue::RouteRequest Catalogue::AddHelpToFamilyHelpRequest(std::string_view familyId, std::int32_t userId,
    std::int32_t amount, Callback<DuviZuzuvOvovAzevaruVov> callback) const
{
    return RouteBuilder(Method::Post, "clubs/debug/{0}/help-requests/{1}/help")
        .Arg(familyId)
        .Arg(userId)
        .Query("helpToAdd", amount)
        .Typed<DuviZuzuvOvovAzevaruVov>(std::move(callback));
}

// Untyped because no reply object is expected. It differs from the options reset below in the last
// path segment alone, so keep the two apart when editing.
Catalogue::RouteRequest Catalogue::ResetFamilyHelpFeatureCooldown(
    std::string_view familyId, std::int32_t userId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "clubs/debug/{0}/help-requests/{1}/reset-feature-cooldown")
        .Arg(familyId)
        .Arg(userId)
        .Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::ResetFamilyHelpOptionsCooldown(
    std::string_view familyId, std::int32_t userId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "clubs/debug/{0}/help-requests/{1}/reset-options-cooldown")
        .Arg(familyId)
        .Arg(userId)
        .Untyped(std::move(callback));
}

// A missing version leaves the query out, but an empty string counts as given and is sent as an
// empty "version" value.
Catalogue::RouteRequest Catalogue::RequestFamilyGiftPoolManifest(
    std::optional<std::string> version, Callback<ClubGiftPoolManifestResponse> callback) const
{
    return RouteBuilder(Method::Get, "club-gift-pools/manifest")
        .QueryIfGiven("version", version)
        .Typed<ClubGiftPoolManifestResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RequestFamilyGifts(Callback<ClubGiftPoolActivationsResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/activations").Typed<ClubGiftPoolActivationsResponse>(std::move(callback));
}

// The activation id is part of the path, so "a1" gives "me/activations/a1/claim". Success or
// failure reaches the caller without a typed reply.
Catalogue::RouteRequest Catalogue::ClaimFamilyGift(std::string_view activationId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "me/activations/{0}/claim").Arg(activationId).Untyped(std::move(callback));
}

} // namespace ruvo

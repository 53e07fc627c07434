// Inbox, news and card-collection routes of the game's catalogue: the mail and reward inbox, the
// news feed and the card albums, sets and cards (three debug routes among them). Every route is High.
#include "core/content/InboxAndNews.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/live_events/CardCollections.h"
#include "core/live_events/RewardInboxClaims.h"
#include "core/progression/ClaimRewardResponse.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

} // namespace

Catalogue::RouteRequest Catalogue::GetInboxEntries(Callback<InboxResponseV2> callback) const
{
    return RouteBuilder(Method::Get, "me/inbox/v2").Typed<InboxResponseV2>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::ClaimInboxReward(
    std::string_view messageId, Callback<ClaimRewardResponse> callback) const
{
    return RouteBuilder(Method::Post, "me/inbox/{0}/claim")
        .Arg(messageId)
        .Typed<ClaimRewardResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::ClaimInboxAllRewards(
    std::vector<std::string> rewards, Callback<BatchClaimRewardsResponse> callback) const
{
    auto body = std::make_shared<BatchClaimRewardsRequest>();
    body->RewardIds = std::move(rewards);
    return RouteBuilder(Method::Post, "reward-inbox/claim-all")
        .Body(std::move(body))
        .Typed<BatchClaimRewardsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::MarkInboxMessageAsRead(std::string_view messageId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Put, "me/inbox/{0}/read").Arg(messageId).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::DeleteInboxMessage(std::string_view messageId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Delete, "me/inbox/{0}").Arg(messageId).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetNewsEntries(Callback<NewsResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/news").Typed<NewsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::MarkNewsMessageAsRead(std::string_view messageId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "me/news/{0}/read").Arg(messageId).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::MarkAllMessagesAsRead(UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "me/news/read-all").Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::ClaimNewsRewards(
    std::string_view id, Callback<InventoryTransactionResponse> callback) const
{
    return RouteBuilder(Method::Post, "me/news/{0}/claim-rewards")
        .Arg(id)
        .Typed<InventoryTransactionResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetMyAlbums(Callback<DazuMasterUserAlbumsResponse> callback) const
{
    return RouteBuilder(Method::Get, "dazu-master-collections/me/albums")
        .Typed<DazuMasterUserAlbumsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetUserAlbums(
    std::string_view userId, Callback<DazuMasterUserAlbumsResponse> callback) const
{
    return RouteBuilder(Method::Get, "dazu-master-collections/{0}/albums")
        .Arg(userId)
        .Typed<DazuMasterUserAlbumsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetCollectionsConfig(
    std::optional<std::string> version, Callback<DazuMasterAlbumsResponse> callback) const
{
    return RouteBuilder(Method::Get, "dazu-master-collections/configuration")
        .QueryIfGiven("version", version)
        .Typed<DazuMasterAlbumsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::ClaimAlbumRewards(
    std::string_view albumId, Callback<ClaimedAlbumResponse> callback) const
{
    return RouteBuilder(Method::Post, "dazu-master-collections/me/albums/{0}/claim")
        .Arg(albumId)
        .Typed<ClaimedAlbumResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::ClaimAlbumSetReward(
    std::string_view albumId, std::string_view setId, Callback<ClaimedSetResponse> callback) const
{
    return RouteBuilder(Method::Post, "dazu-master-collections/me/albums/{0}/{1}/claim")
        .Arg(albumId)
        .Arg(setId)
        .Typed<ClaimedSetResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::SetAlbumAsSeen(std::string_view albumId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "dazu-master-collections/me/album/{0}/seen")
        .Arg(albumId)
        .Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::SetCardAsSeen(
    std::string_view albumId, std::string_view setId, std::string_view cardId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "dazu-master-collections/me/album/{0}/{1}/{2}/seen")
        .Arg(albumId)
        .Arg(setId)
        .Arg(cardId)
        .Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::UnlockAlbumDebug(std::string albumId, UntypedCallback callback) const
{
    auto body = std::make_shared<UnlockAlbumRequest>();
    body->AlbumId = std::move(albumId);
    return RouteBuilder(Method::Post, "dazu-master-collections/debug/albums/unlock")
        .Body(std::move(body))
        .Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GrantAllRezCards(UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "dazu-master-collections/debug/cards/grant-all").Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GrantRezCard(
    std::string albumId, std::string setId, std::string cardId, UntypedCallback callback) const
{
    auto body = std::make_shared<GrantCardRequest>();
    body->AlbumId = std::move(albumId);
    body->SetId = std::move(setId);
    body->CardId = std::move(cardId);
    return RouteBuilder(Method::Post, "dazu-master-collections/debug/cards/grant")
        .Body(std::move(body))
        .Untyped(std::move(callback));
}

} // namespace ruvo

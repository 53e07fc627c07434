// Social messaging routes of the game's catalogue: per-game and direct chat, the conversation list,
// the block list, the profile picture and settings, the batch profile look-up and rivalries (three debug routes).
#include "core/common/StringFormat.h"
#include "core/common/messages/blobs/ImageUpload.h"
#include "core/common/messages/users/UserGetResponse.h"
#include "core/social/MessageDto.h"
#include "core/social/Messaging.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

} // namespace

Catalogue::RouteRequest Catalogue::GetMessage(
    std::string_view gameId, const MessageConversationRequest& request, Callback<MessageDtosResponse> callback) const
{
    auto parameters = ToQueryParams(request);
    if (request.BeforeDate)
        parameters["BeforeDate"] = FormatDateTime(*request.BeforeDate, "ddd MMM d yyyy HH:mm:ss");
    return RouteBuilder(Method::Get, "messages/{0}")
        .Arg(gameId)
        .Priority(Priority::Alone)
        .QueryTable(std::move(parameters))
        .Typed<MessageDtosResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::SendMessage(
    std::string_view gameId, std::shared_ptr<RuvoMessageCreateRequest> request, Callback<MessageDto> callback) const
{
    return RouteBuilder(Method::Post, "messages/{0}")
        .Arg(gameId)
        .Body(std::move(request))
        .Typed<MessageDto>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::ClearMessages(
    std::string_view gameId, std::shared_ptr<MessagesUpdateRequest> request, UntypedCallback callback) const
{
    return RouteBuilder(Method::Put, "messages/{0}").Arg(gameId).Body(std::move(request)).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetMessageV2(std::int32_t recipientUserId,
    std::optional<std::int64_t> beforeMessageId, std::optional<std::int64_t> afterMessageId,
    Callback<MessageList> callback) const
{
    return RouteBuilder(Method::Get, "messages/v2/me/{0}")
        .Arg(recipientUserId)
        .Priority(Priority::Alone)
        .EmptyQuery()
        .QueryIfGiven("beforeMessageId", beforeMessageId)
        .QueryIfGiven("afterMessageId", afterMessageId)
        .Typed<MessageList>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetConversationList(
    std::int32_t page, std::int32_t pageSize, Callback<ConversationListResponse> callback) const
{
    return RouteBuilder(Method::Get, "messages/v2/me/conversations-list")
        .Query("page", page)
        .Query("pageSize", pageSize)
        .Typed<ConversationListResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::SendMessageV2(
    std::shared_ptr<MessageCreateRequest> request, Callback<Message> callback) const
{
    return RouteBuilder(Method::Post, "messages/v2/create")
        .Body(std::move(request))
        .Typed<Message>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::ReadMessagesV2(std::int32_t recipientUserId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "messages/v2/read/{0}").Arg(recipientUserId).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::ClearMessagesV2(std::int32_t recipientUserId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "messages/v2/clear/{0}").Arg(recipientUserId).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetBlockList(Callback<BlockListItemsResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/blocklist").Typed<BlockListItemsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::BlockPallo(std::int32_t palloId, Callback<BlockListItem> callback) const
{
    auto body = std::make_shared<BlockListRequest>();
    body->PalloId = palloId;
    return RouteBuilder(Method::Post, "me/blocklist").Body(std::move(body)).Typed<BlockListItem>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::BlockPallo(std::string palloName, Callback<BlockListItem> callback) const
{
    auto body = std::make_shared<BlockListRequest>();
    body->PalloName = std::move(palloName);
    return RouteBuilder(Method::Post, "me/blocklist").Body(std::move(body)).Typed<BlockListItem>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::UnblockPallo(std::int32_t palloId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Delete, "me/blocklist/{0}").Arg(palloId).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::UpdateProfilePicture(
    std::int32_t /*userId*/, const media::RgbaImage& image, UntypedCallback callback) const
{
    auto body = std::make_shared<ImageUpload>();
    auto encoded = media::EncodeJpeg(image, media::kDefaultJpegQuality);
    RouteBuilder builder(Method::Put, "me/picture");
    if (encoded)
        body->ImageStream = std::move(*encoded.value);
    else
        builder.Refuse("cannot encode the picture: " + encoded.error);
    return builder.Body(std::move(body)).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::LoadProfileSettings(Callback<UserGetResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/profile").Typed<UserGetResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetDazuUsersInfo(
    Callback<DazuUserInfosResponse> callback, std::vector<std::int32_t> userIds) const
{
    auto body = std::make_shared<DazuUserInfosRequest>();
    body->UserIds = std::move(userIds);
    return RouteBuilder(Method::Post, "user-infos/find")
        .Body(std::move(body))
        .Typed<DazuUserInfosResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetRivalries(Callback<RivalsResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/rivalries").Typed<RivalsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetRivalry(std::int32_t rivalId, Callback<RivalUserDto> callback) const
{
    return RouteBuilder(Method::Get, "me/rivalries/{0}").Arg(rivalId).Typed<RivalUserDto>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetRivalryStats(std::int32_t rivalId, Callback<RivalryStatsResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/rivalries/{0}/stats")
        .Arg(rivalId)
        .Typed<RivalryStatsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetRivalryBadgeManifest(Callback<RivalryBadgeManifest> callback) const
{
    return RouteBuilder(Method::Get, "rivalries/badges").Typed<RivalryBadgeManifest>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::SetRivalryTrack(
    std::int32_t rivalId, std::int32_t level, std::int32_t track, Callback<RivalryDto> callback) const
{
    return RouteBuilder(Method::Post, "me/rivalries/{0}/debug/track")
        .Arg(rivalId)
        .Query("level", level)
        .Query("track", track)
        .Typed<RivalryDto>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::SetRivalryStats(
    std::int32_t rivalId, std::int32_t wins, std::int32_t winstreak, Callback<RivalryDto> callback) const
{
    return RouteBuilder(Method::Post, "me/rivalries/{0}/debug/stats")
        .Arg(rivalId)
        .Query("wins", wins)
        .Query("winstreak", winstreak)
        .Typed<RivalryDto>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::SetRivalryBadge(
    std::int32_t rivalId, std::string badge, std::int32_t level, Callback<RivalryDto> callback) const
{
    return RouteBuilder(Method::Post, "me/rivalries/{0}/debug/badges")
        .Arg(rivalId)
        .Query("level", level)
        .Query("badge", badge)
        .Typed<RivalryDto>(std::move(callback));
}

} // namespace ruvo

#include "core/common/CommonServiceFactory.h"
#include "core/common/messages/blobs/ImageUpload.h"
#include "core/common/messages/users/UserGetResponse.h"
#include "core/social/MessageDto.h"
#include "core/social/Messaging.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "core/wire/Serializers.h"
#include "services/network/RouteTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

TEST(MessagingRoutes, EveryRouteBuildsItsRequest)
{
    const Catalogue r;
    MessageConversationRequest chat;
    chat.GameId = "g 1";
    chat.SenderUserId = 4;
    chat.RecipientUserId = -5;
    MessageConversationRequest older = chat;
    older.BeforeDate = DateTime(2019, 3, 5, 14, 3, 9);
    older.AfterId = 9;
    older.ClearUnreadCount = true;
    const media::RgbaImage picture {2, 2, std::vector<std::uint8_t>(16, 200)};
    const std::vector<RouteRow> rows = {
        {"GetMessage", [&] { return r.GetMessage("g 1", chat, {}); }, M::Get, "messages/g 1", P::Alone, false,
            Pairs {{"GameId", "g 1"}, {"SenderUserId", "4"}, {"RecipientUserId", "-5"}}, {}, {},
            ReplyOf<MessageDtosResponse>()},
        {"GetMessage all", [&] { return r.GetMessage("g1", older, {}); }, M::Get, "messages/g1", P::Alone, false,
            Pairs {{"GameId", "g 1"}, {"SenderUserId", "4"}, {"RecipientUserId", "-5"},
                {"BeforeDate", "Tue Mar 5 2019 14:03:09"}, {"AfterId", "9"}, {"ClearUnreadCount", "True"}},
            {}, {}, ReplyOf<MessageDtosResponse>()},
        {"SendMessage", [&] { return r.SendMessage("g1", std::make_shared<RuvoMessageCreateRequest>(), {}); }, M::Post,
            "messages/g1", P::High, false, {}, {}, BodyOf<RuvoMessageCreateRequest>(), ReplyOf<MessageDto>()},
        {"ClearMessages", [&] { return r.ClearMessages("g1", std::make_shared<MessagesUpdateRequest>(), {}); }, M::Put,
            "messages/g1", P::High, false, {}, {}, BodyOf<MessagesUpdateRequest>(), NoReply()},
        {"GetMessageV2", [&] { return r.GetMessageV2(5, 10, 20, {}); }, M::Get, "messages/v2/me/5", P::Alone, false,
            Pairs {{"beforeMessageId", "10"}, {"afterMessageId", "20"}}, {}, {}, ReplyOf<Catalogue::MessageList>()},
        {"GetMessageV2 nothing", [&] { return r.GetMessageV2(5, std::nullopt, std::nullopt, {}); }, M::Get,
            "messages/v2/me/5", P::Alone, false, Pairs {}, {}, {}, ReplyOf<Catalogue::MessageList>()},
        {"GetConversationList", [&] { return r.GetConversationList(2, 25, {}); }, M::Get,
            "messages/v2/me/conversations-list", P::High, false, Pairs {{"page", "2"}, {"pageSize", "25"}}, {}, {},
            ReplyOf<ConversationListResponse>()},
        {"SendMessageV2", [&] { return r.SendMessageV2(std::make_shared<MessageCreateRequest>(), {}); }, M::Post,
            "messages/v2/create", P::High, false, {}, {}, BodyOf<MessageCreateRequest>(), ReplyOf<Message>()},
        {"ReadMessagesV2", [&] { return r.ReadMessagesV2(5, {}); }, M::Post, "messages/v2/read/5", P::High, false, {},
            {}, {}, NoReply()},
        {"ClearMessagesV2", [&] { return r.ClearMessagesV2(5, {}); }, M::Post, "messages/v2/clear/5", P::High, false,
            {}, {}, {}, NoReply()},
        {"GetBlockList", [&] { return r.GetBlockList({}); }, M::Get, "me/blocklist", P::High, false, {}, {}, {},
            ReplyOf<BlockListItemsResponse>()},
        {"BlockPallo id", [&] { return r.BlockPallo(7, {}); }, M::Post, "me/blocklist", P::High, false, {}, {},
            BodyOf<BlockListRequest>(), ReplyOf<BlockListItem>()},
        {"BlockPallo name", [&] { return r.BlockPallo(std::string("ann"), {}); }, M::Post, "me/blocklist", P::High,
            false, {}, {}, BodyOf<BlockListRequest>(), ReplyOf<BlockListItem>()},
        {"UnblockPallo", [&] { return r.UnblockPallo(7, {}); }, M::Delete, "me/blocklist/7", P::High, false, {}, {}, {},
            NoReply()},
        {"UpdateProfilePicture", [&] { return r.UpdateProfilePicture(7, picture, {}); }, M::Put, "me/picture", P::High,
            false, {}, {}, BodyOf<ImageUpload>(), NoReply()},
        {"LoadProfileSettings", [&] { return r.LoadProfileSettings({}); }, M::Get, "me/profile", P::High, false, {}, {},
            {}, ReplyOf<UserGetResponse>()},
        {"GetDazuUsersInfo",
            [&] {
                return r.GetDazuUsersInfo({}, {5, 9, 5});
            },
            M::Post, "user-infos/find", P::High, false, {}, {}, BodyOf<DazuUserInfosRequest>(),
            ReplyOf<DazuUserInfosResponse>()},
        {"GetRivalries", [&] { return r.GetRivalries({}); }, M::Get, "me/rivalries", P::High, false, {}, {}, {},
            ReplyOf<RivalsResponse>()},
        {"GetRivalry", [&] { return r.GetRivalry(3, {}); }, M::Get, "me/rivalries/3", P::High, false, {}, {}, {},
            ReplyOf<RivalUserDto>()},
        {"GetRivalryStats", [&] { return r.GetRivalryStats(3, {}); }, M::Get, "me/rivalries/3/stats", P::High, false,
            {}, {}, {}, ReplyOf<RivalryStatsResponse>()},
        {"GetRivalryBadgeManifest", [&] { return r.GetRivalryBadgeManifest({}); }, M::Get, "rivalries/badges", P::High,
            false, {}, {}, {}, ReplyOf<RivalryBadgeManifest>()},
        {"SetRivalryTrack", [&] { return r.SetRivalryTrack(3, 2, 1, {}); }, M::Post, "me/rivalries/3/debug/track",
            P::High, false, Pairs {{"level", "2"}, {"track", "1"}}, {}, {}, ReplyOf<RivalryDto>()},
        {"SetRivalryStats", [&] { return r.SetRivalryStats(3, -1, 4, {}); }, M::Post, "me/rivalries/3/debug/stats",
            P::High, false, Pairs {{"wins", "-1"}, {"winstreak", "4"}}, {}, {}, ReplyOf<RivalryDto>()},
        {"SetRivalryBadge", [&] { return r.SetRivalryBadge(3, "gold star", 2, {}); }, M::Post,
            "me/rivalries/3/debug/badges", P::High, false, Pairs {{"level", "2"}, {"badge", "gold star"}}, {}, {},
            ReplyOf<RivalryDto>()},
    };
    for (const auto& row : rows)
        ExpectRoute(row);
}

TEST(MessagingRoutes, BodiesCarryTheirArguments)
{
    const Catalogue r;
    const auto byId = r.BlockPallo(0, {});
    const auto byName = r.BlockPallo(std::string("ann"), {});
    const auto* id = BodyAs<BlockListRequest>(byId);
    const auto* name = BodyAs<BlockListRequest>(byName);
    ASSERT_TRUE(id && name);
    EXPECT_EQ(id->PalloId, 0) << "an id of 0 is still set";
    EXPECT_FALSE(id->PalloName);
    EXPECT_EQ(name->PalloName, "ann");
    EXPECT_FALSE(name->PalloId);

    const auto lookUp = r.GetDazuUsersInfo({}, {5, 9, 5});
    const auto* users = BodyAs<DazuUserInfosRequest>(lookUp);
    ASSERT_TRUE(users);
    EXPECT_EQ(users->UserIds, (std::vector<std::int32_t> {5, 9, 5}));
    EXPECT_FALSE(r.SendMessage("", std::make_shared<RuvoMessageCreateRequest>(), {})->SerializeRequest())
        << "messages/ with an empty game id is refused";
}

TEST(MessagingRoutes, ProfilePictureIsSentAsJpegWhateverTheUserId)
{
    const Catalogue r;
    media::RgbaImage picture {3, 2, {}};
    for (std::uint8_t i = 0; i < 24; ++i)
        picture.pixels.push_back(static_cast<std::uint8_t>(i * 10));
    const auto mine = r.UpdateProfilePicture(7, picture, {});
    const auto other = r.UpdateProfilePicture(-1, picture, {});
    const auto* mineBody = BodyAs<ImageUpload>(mine);
    const auto* otherBody = BodyAs<ImageUpload>(other);
    ASSERT_TRUE(mineBody && otherBody && mineBody->ImageStream);
    EXPECT_EQ(mineBody->ImageStream, otherBody->ImageStream) << "the user id is not sent";
    EXPECT_EQ(mineBody->ImageStream, media::EncodeJpeg(picture, 75).value) << "JPEG at quality 75";
    CommonServiceFactory::Register<ISerializer>(
        std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
    EXPECT_TRUE(mine->SerializeRequest());
    const auto decoded = media::DecodeJpeg(*mineBody->ImageStream);
    EXPECT_TRUE(decoded && decoded.value->width == 3 && decoded.value->height == 2);

    EXPECT_FALSE(r.UpdateProfilePicture(7, media::RgbaImage {}, {})->SerializeRequest())
        << "an image that cannot be encoded is not sent as an empty upload";
    CommonServiceFactory::Unregister<ISerializer>();
}

struct TextLists {
    std::optional<std::vector<std::string>> Keys;
    std::optional<std::vector<std::string>> Empty;
    std::optional<std::string> Missing;
    template<class Visitor> void VisitProperties(Visitor&& visit) const
    {
        visit("Keys", Keys);
        visit("Empty", Empty);
        visit("Missing", Missing);
    }
};

TEST(MessagingRoutes, ToQueryParamsJoinsListsAndEscapesNothing)
{
    TextLists lists;
    lists.Keys = std::vector<std::string> {"a b", "c+d", "e"};
    lists.Empty = std::vector<std::string> {};
    EXPECT_EQ(Catalogue::ToQueryParams(lists), (StringMap {{"Keys", "a b,c+d,e"}, {"Empty", ""}}))
        << "values stay as they are: the query-string builder escapes each once";
}

} // namespace
} // namespace ruvo

/*
 * Checks the bytes of a block-list request, addressed by id or by name, and reads other messaging
 * records back, three of them from an empty body.
 */
#include "core/social/Messaging.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(MessagingRecords, BodiesBytesAndRoundTrips)
{
    BlockListRequest byId;
    byId.PalloId = 0;
    EXPECT_EQ(BytesOf(byId), Hex("08 00")) << "a set id of 0 is written";
    BlockListRequest byName;
    byName.PalloName = "a";
    // 0x12 is the tag of field 2 with a length-delimited value (2 << 3 | 2); the unset id adds no
    // bytes.
    EXPECT_EQ(BytesOf(byName), Delimited({0x12}, Text("a")));
    const auto back = ValueOf<BlockListRequest>(BytesOf(byName));
    EXPECT_EQ(back.PalloName, "a");
    EXPECT_FALSE(back.PalloId);

    DazuUserInfosRequest users;
    // The second 5 shows that order and duplicates survive.
    users.UserIds = std::vector<std::int32_t> {5, 9, 5};
    EXPECT_EQ(ValueOf<DazuUserInfosRequest>(BytesOf(users)).UserIds, users.UserIds);
    (void)ValueOf<RivalsResponse>(Bytes {});
    (void)ValueOf<ConversationListResponse>(Bytes {});
    (void)ValueOf<Message>(Bytes {});
}

} // namespace
} // namespace ruvo

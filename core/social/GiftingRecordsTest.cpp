/*
 * Checks how the gifting request, the cooldown reply and the messages reply are laid out on the
 * wire, and that the cooldown reply reads back unchanged.
 */
#include "core/social/FacebookGifting.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(GiftingRecords, SendRequestBytes)
{
    FacebookGiftingSendRequest send;
    // An unset map writes nothing at all.
    EXPECT_EQ(BytesOf(send), Bytes {});
    send.FriendsAndGifts = std::map<std::string, std::string> {{"f1", "g1"}};
    // Each map pair is a nested message with the key as field 1 and the value as field 2: 0A 08,
    // then 0A 02 "f1" and 12 02 "g1".
    EXPECT_EQ(BytesOf(send), Delimited({0x0A}, Concat({Delimited({0x0A}, Text("f1")), Delimited({0x12}, Text("g1"))})));
}

TEST(GiftingRecords, CooldownReplyCarriesItsOwnEnvelopeFieldsFirst)
{
    FacebookGiftingCooldownResponse cooldown;
    cooldown.FriendsOnCooldown = std::map<std::string, DateTime> {{"f1", DateTime(2021, 3, 5)}};
    cooldown.ServerTime = DateTime(2021, 3, 4);
    const Bytes bytes = BytesOf(cooldown);
    // Field 2 is written although the test sets only the map and the time.
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {2, 101, 102}));
    auto back = ValueOf<FacebookGiftingCooldownResponse>(bytes);
    EXPECT_TRUE(back.IsSuccess);
    EXPECT_EQ(back.FriendsOnCooldown->at("f1"), DateTime(2021, 3, 5));
    EXPECT_EQ(back.ServerTime, DateTime(2021, 3, 4));

    SkarnMessagesResponse messages;
    messages.Data = "{}";
    messages.Version = "2";
    EXPECT_EQ(BytesOf(messages), Concat({Delimited({0x0A}, Text("{}")), Delimited({0x12}, Text("2"))}));
    EXPECT_EQ(wire::KeyOf<FacebookGiftingCooldownResponse>, 488);
    EXPECT_EQ(wire::KeyOf<SkarnMessagesResponse>, 255);
}

} // namespace
} // namespace ruvo

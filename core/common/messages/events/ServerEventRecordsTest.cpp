/*
 * Checks the event records' wire bytes, the channel names and the JSON envelope parser. The parser
 * tests cover both outcomes: an envelope with its body already decoded from Base64, or no envelope
 * and a reason.
 */
#include "core/common/messages/events/ClubEvent.h"
#include "core/common/messages/events/PusherAuthRequest.h"
#include "core/common/messages/events/PusherAuthResponse.h"
#include "core/common/messages/events/RawServerEvent.h"
#include "core/common/messages/events/ServerEvent.h"
#include "core/common/messages/events/ServerEventEnvelope.h"
#include "core/common/messages/events/ServerEventUtils.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(ServerEventRecords, EnvelopeRecordsWriteTheirFieldsByTheRules)
{
    // UserId is a plain integer and is written even when 0; the other two envelopes have only
    // optional fields and write nothing.
    EXPECT_EQ(BytesOf(ServerEvent {}), (Bytes {0x08, 0x00}));
    EXPECT_EQ(BytesOf(RawServerEvent {}), Bytes {});
    EXPECT_EQ(BytesOf(ClubEvent {}), Bytes {});

    ServerEvent event;
    event.UserId = 42;
    event.Type = "T";
    event.UniqueId = "u";
    // The keys are fields 1, 2 and 4. Field 3 would start with 0x1A, but Base64Data was never set
    // and is skipped.
    EXPECT_EQ(BytesOf(event), (Bytes {0x08, 42, 0x12, 0x01, 'T', 0x22, 0x01, 'u'}));
}

TEST(ServerEventRecords, PusherAuthorization)
{
    PusherAuthRequest request;
    request.ChannelName = "private-42";
    request.SocketId = "123.456";
    EXPECT_EQ(BytesOf(request), Concat({Delimited({0x0A}, Text("private-42")), Delimited({0x12}, Text("123.456"))}));

    PusherAuthResponse reply;
    reply.Auth = "key:0123abcd";
    // The absent ChannelData prints as empty text, while Auth shows only the mask.
    EXPECT_EQ(reply.ToString(), "[PusherAuthResponse Auth=*** ChannelData=]");
    EXPECT_EQ(ValueOf<PusherAuthResponse>(BytesOf(reply)).Auth, "key:0123abcd");
}

TEST(ServerEventRecords, ChannelNames)
{
    EXPECT_EQ(ServerEventUtils::GetUserChannelName(42), "private-42");
    // The second hyphen is the minus sign of the number, kept as it is.
    EXPECT_EQ(ServerEventUtils::GetUserChannelName(-3), "private--3");
    EXPECT_EQ(ServerEventUtils::GetChannelName("Club", "9f3"), "private-Club-9f3");
    // An absent id still leaves the hyphen that would precede it.
    EXPECT_EQ(ServerEventUtils::GetChannelName("Club", std::nullopt), "private-Club-");
    EXPECT_EQ(ServerEventUtils::GetChannelName("LiveTournament", "17"), "private-LiveTournament-17");
}

TEST(ServerEventEnvelope, ReadsTypeBodyAndOptionalId)
{
    std::string error;
    // "Other" is a member the parser does not look for; it must not make the envelope fail, even
    // with an array as its value.
    auto envelope = ServerEventEnvelope::Parse(
        R"({"Type":"ClubChatEvent","Base64Data":"CAEQAg==","UniqueId":"abc","Other":[1,2]})", &error);
    ASSERT_TRUE(envelope) << error;
    EXPECT_EQ(envelope->Type, "ClubChatEvent");
    // Eight Base64 characters with two padding signs give four bytes: "CAEQ" is 08 01 10 and
    // "Ag==" is 02.
    EXPECT_EQ(envelope->Body, (Bytes {0x08, 0x01, 0x10, 0x02}));
    EXPECT_EQ(envelope->UniqueId, "abc");

    auto withoutId = ServerEventEnvelope::Parse(R"({"Type":"T","Base64Data":""})");
    ASSERT_TRUE(withoutId);
    EXPECT_FALSE(withoutId->UniqueId);
    // An empty "Base64Data" is valid and gives an empty body; only a missing or non-string member
    // is refused.
    EXPECT_TRUE(withoutId->Body.empty());

    // Present but null is the same as absent: the event is delivered, with no id to drop it by.
    auto nullId = ServerEventEnvelope::Parse(R"({"Type":"T","Base64Data":"CAE=","UniqueId":null})");
    ASSERT_TRUE(nullId);
    EXPECT_FALSE(nullId->UniqueId);
}

TEST(ServerEventEnvelope, RefusesMalformedEnvelopesWithAReason)
{
    // Balanced brackets, so that the last input below is well-formed JSON with all required
    // members. Only the limit of 16 nesting levels can refuse it.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // Among the less obvious cases, lower-case member names do not match, "CAE" lacks its padding
    // and "C AE=" contains a space.
    for (const std::string& json :
        {std::string("not json"), std::string("[1]"), std::string(R"("text")"), std::string(R"({"Base64Data":"CAE="})"),
            std::string(R"({"Type":"T"})"), std::string(R"({"Type":7,"Base64Data":"CAE="})"),
            std::string(R"({"Type":"T","Base64Data":null})"), std::string(R"({"type":"T","base64data":"CAE="})"),
            std::string(R"({"Type":"T","Base64Data":"CAE"})"), std::string(R"({"Type":"T","Base64Data":"C AE="})"),
            std::string(R"({"Type":"T","Base64Data":"CAE=","UniqueId":5})"), std::string(R"({"Type":"T",)"),
            std::string("{\"Type\":\"T\",\"Base64Data\":\"CAE=\",\"x\":") + deep + "}"}) {
        // A fresh string for each input, so that a reason left by an earlier one cannot satisfy
        // the check below.
        std::string error;
        EXPECT_FALSE(ServerEventEnvelope::Parse(json, &error)) << json.substr(0, 60);
        EXPECT_FALSE(error.empty()) << json.substr(0, 60);
    }
}

} // namespace
} // namespace ruvo

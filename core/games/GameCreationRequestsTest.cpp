/*
 * Checks the requests that create a game, from validation to bytes. Each specific request
 * validates its own members with IsValid and converts to the flat DazuGameCreateRequest for a
 * given user id; the tests follow both steps and then compare wire forms. They also fix which enum
 * values pass unchecked and which are refused, a difference that changes to the enum tables must
 * keep.
 */
#include "core/games/DazuGameCreateRequest.h"
#include "core/games/RigType.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ruvo {
namespace {

using namespace testing;

TEST(GameCreationRequests, PvPNeedsANameOrAnId)
{
    DazuCreatePvPGameRequest request;
    // A name of blanks alone counts as missing, while " x " further down is accepted with its
    // blanks.
    request.OpponentName = "   ";
    auto result = request.IsValid();
    EXPECT_FALSE(result.IsValid);
    EXPECT_EQ(result.Messages, std::vector<std::string> {"OpponentName or OpponentUserId is requlred"});
    // Id 0 is enough, because the rule asks whether an id is present and not what its value is.
    request.OpponentUserId = 0;
    EXPECT_TRUE(request.IsValid().IsValid);
    request.OpponentUserId.reset();
    request.OpponentName = " x ";
    EXPECT_TRUE(request.IsValid().IsValid);
}

TEST(GameCreationRequests, PhantomAndGiftingRules)
{
    DazuCreatePhantomGameRequest phantom;
    phantom.PhantomUserId = "";
    phantom.PhantomUserType = PhantomUserType::SMS;
    // Both messages are expected, in this order, so validation must go on after the first broken
    // rule.
    EXPECT_EQ(phantom.IsValid().Messages,
        (std::vector<std::string> {"PhantomUserId is required for phantom games",
            "Facebook is the only PhantomUserType supported at this time"}));
    phantom.PhantomUserId = "fb";
    phantom.PhantomUserType = PhantomUserType::Facebook;
    EXPECT_TRUE(phantom.IsValid().IsValid);

    DazuCreateGiftingGameRequest gifting;
    EXPECT_EQ(gifting.IsValid().Messages, std::vector<std::string> {"CommodityKey is required"});
    gifting.CommodityKey = "Gems";
    EXPECT_TRUE(gifting.IsValid().IsValid);
    EXPECT_TRUE(DazuCreateRandomGameRequest {}.IsValid().IsValid);
    EXPECT_TRUE(DazuCreateGameRequestBase {}.IsValid().IsValid);
}

TEST(GameCreationRequests, ConversionsToTheFlatRecord)
{
    DazuCreateRankedGameRequest ranked;
    ranked.StartContext = 58;
    ranked.ExpectedEntryCommodityKey = "Tickets";
    ranked.ExpectedEntryCost = 3;
    ranked.SeasonKey = "season-9";
    DazuGameCreateRequest flat = ranked.ToDazuGameCreateRequest(77);
    EXPECT_EQ(flat.UserId, 77);
    EXPECT_TRUE(flat.AllowDuplicate);
    EXPECT_EQ(flat.StartContext, 58);
    EXPECT_EQ(flat.RankedContext, "RankedPlayRankContext");
    EXPECT_EQ(flat.ExpectedEntryCommodityKey, "Tickets");
    EXPECT_EQ(flat.ExpectedEntryCost, 3);
    // The season key has no place in the flat record. Searching the raw bytes for its text proves
    // that it does not slip through in any field.
    const Bytes flatBytes = BytesOf(flat);
    const std::string season = "season-9";
    EXPECT_TRUE(std::search(flatBytes.begin(), flatBytes.end(), season.begin(), season.end()) == flatBytes.end());

    DazuCreateRandomGameRequest random;
    random.FembotLust = true;
    flat = random.ToDazuGameCreateRequest(1);
    EXPECT_TRUE(flat.IsRandom);
    EXPECT_EQ(flat.FembotLust, true);
    EXPECT_FALSE(flat.IsTutorialGame);
    EXPECT_FALSE(flat.StartContext);

    DazuCreateGiftingGameRequest gifting;
    gifting.OpponentUserId = 4;
    gifting.CommodityKey = "Gems";
    flat = gifting.ToDazuGameCreateRequest(1);
    EXPECT_EQ(flat.OpponentUserId, 4);
    // The gifting request's CommodityKey arrives under another name, apart from the entry
    // commodity that a ranked request sets.
    EXPECT_EQ(flat.GiftCommodityKey, "Gems");

    DazuCreatePhantomGameRequest phantom;
    phantom.PhantomUserName = "Zed";
    phantom.PhantomUserType = PhantomUserType::Email;
    // Converting through a base reference must still carry the phantom members over, so the call
    // has to reach the derived conversion.
    const DazuCreateGameRequestBase& base = phantom;
    flat = base.ToDazuGameCreateRequest(2);
    EXPECT_EQ(flat.PhantomUserName, "Zed");
    EXPECT_EQ(flat.PhantomUserType, PhantomUserType::Email);

    DazuCreatePvPGameRequest pvp;
    pvp.OpponentName = "bob";
    pvp.DoNotLoadMessages = true;
    flat = pvp.ToDazuGameCreateRequest(2);
    EXPECT_EQ(flat.OpponentName, "bob");
    EXPECT_TRUE(flat.DoNotLoadMessages);
}

TEST(GameCreationRequests, WireForms)
{
    DazuCreateRandomGameRequest random;
    // 10 is the tag of field 2, a flag that is written even when false; the unset start context
    // writes nothing.
    EXPECT_EQ(BytesOf(random), Hex("10 00"));
    random.StartContext = 1;
    EXPECT_EQ(BytesOf(random), Hex("08 01 10 00"));
    random.FembotLust = true;
    random.IsTutorialGame = true;
    // The request's own members follow the base fields: the two-byte tags C8 0C and D0 0C are
    // fields 201 and 202.
    EXPECT_EQ(BytesOf(random), Hex("08 01 10 00 C8 0C 01 D0 0C 01"));
    // Each member travels as itself, never as the base.
    std::shared_ptr<DazuCreateGameRequestBase> asBase = std::make_shared<DazuCreateRandomGameRequest>();
    EXPECT_EQ(WriteWire(asBase).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);

    DazuCreatePhantomGameRequest phantom;
    // 77 is no named user type, but it is written as it stands: 4D is 77 in hexadecimal.
    phantom.PhantomUserType = static_cast<PhantomUserType>(77);
    EXPECT_EQ(BytesOf(phantom), Hex("10 00 C8 0C 4D"));

    // Start contexts are never checked.
    DazuGameCreateRequest flat;
    flat.StartContext = -1;
    EXPECT_EQ(ValueOf<DazuGameCreateRequest>(BytesOf(flat)).StartContext, -1);
    flat.StartContext = 500;
    EXPECT_EQ(ValueOf<DazuGameCreateRequest>(BytesOf(flat)).GetStartContext(), static_cast<StartContext>(500));
    // F4 03 is 500 as a varint: 116 + 3 * 128. A negative value, as on the next line, is widened
    // to 64 bits and so takes ten bytes.
    EXPECT_EQ(static_cast<int>(ValueOf<StartContext>(Hex("08 F4 03"))), 500);
    EXPECT_EQ(BytesOf(static_cast<StartContext>(-1)), Hex("08 FF FF FF FF FF FF FF FF FF 01"));

    // AllowDuplicate starts out true, so a false must be sent explicitly; leaving it out would
    // read back as true. That is why field 3 is among the fields a new record writes.
    EXPECT_TRUE(ValueOf<DazuGameCreateRequest>(Bytes {}).AllowDuplicate);
    EXPECT_FALSE(ValueOf<DazuGameCreateRequest>(Hex("18 00")).AllowDuplicate);
    EXPECT_EQ(FieldNumbers(BytesOf(DazuGameCreateRequest {})), (std::vector<std::uint32_t> {1, 2, 3, 13, 15}));
}

TEST(GameCreationRequests, RandomGameTestAndRigType)
{
    DazuGameCreateRequest flat;
    EXPECT_FALSE(flat.IsRandomGameRequest());
    // Start context 1 is enough without the flag, and further down the flag is enough with start
    // context 2.
    flat.StartContext = 1;
    EXPECT_TRUE(flat.IsRandomGameRequest());
    flat.StartContext = 2;
    flat.IsRandom = true;
    EXPECT_TRUE(flat.IsRandomGameRequest());

    EXPECT_EQ(BytesOf(RigType::Biped), Hex("08 02"));
    EXPECT_EQ(ValueOf<RigType>(Hex("08 01")), RigType::Quadruped);
    // Unlike start contexts, this enum is checked in both directions: the unnamed 3 is refused on
    // writing and on reading, and so is -1.
    EXPECT_EQ(WriteWire(static_cast<RigType>(3)).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<RigType>(Hex("08 03")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(
        ReadWire<RigType>(Hex("08 FF FF FF FF FF FF FF FF FF 01")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
}

} // namespace
} // namespace ruvo

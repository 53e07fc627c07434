/*
 * Pins the wire form of the buff records and the rules by which a buff counts as permanent.
 * Records are written with BytesOf and compared with fixed hex, or read back with ValueOf; input
 * that has to be refused goes through ReadWire, whose error kind is checked. The first test
 * round-trips filled records, the second covers absent, zero, repeated and boundary values. In the
 * hex a field starts with its number times 8 plus its wire type, so 60 is field 12 as a varint and
 * 3A is field 7 with a length.
 */
#include "core/progression/Buffs.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using Kind = wire::WireErrorKind;

TEST(BuffRecords, ManifestAndActiveBuffsRoundTrip)
{
    auto buff = std::make_shared<BuffDto>();
    buff->Id = "b1";
    buff->Duration = TimeSpan(1, 0, 0);
    buff->Level = 2;
    buff->Signature = "sig";
    EXPECT_FALSE(buff->IsPermanent());
    BuffsManifest manifest;
    manifest.Buffs = std::map<std::string, std::shared_ptr<BuffDto>> {{"b1", buff}};
    manifest.Version = "4";
    auto back = ValueOf<BuffsManifest>(BytesOf(manifest));
    // A reference into back, which therefore has to be a named local that outlives the checks.
    const auto& read = back.Buffs->at("b1");
    EXPECT_EQ(read->Duration, TimeSpan(1, 0, 0));
    EXPECT_EQ(read->Level, 2);
    EXPECT_EQ(read->Signature, "sig");
    // Id, Duration, Level and Signature; the absent optionals take no field at all.
    EXPECT_EQ(FieldNumbers(BytesOf(*buff)), (std::vector<std::uint32_t> {1, 7, 12, 13}));

    UserBuffDto active;
    active.Id = "b1";
    EXPECT_TRUE(active.IsPermanent());
    active.Expiry = DateTime::MaxValue();
    EXPECT_TRUE(active.IsPermanent());
    active.Expiry = DateTime(2030, 1, 1);
    active.LedgerEntryType = std::make_shared<LedgerEntryTypeDto>();
    active.LedgerEntryType->LegacyValue = 3;
    auto activeBack = ValueOf<UserBuffDto>(BytesOf(active));
    EXPECT_FALSE(activeBack.IsPermanent());
    EXPECT_EQ(activeBack.LedgerEntryType->LegacyValue, 3);
    EXPECT_EQ(wire::KeyOf<BuffsManifest>, 549);
    EXPECT_EQ(wire::KeyOf<UserBuffDto>, 551);
}

TEST(BuffRecords, DurationsExpiriesMapsAndTheSingleBuffReply)
{
    BuffDto permanent;
    EXPECT_EQ(BytesOf(permanent), Hex("60 00")) << "no duration; Level 0 still written";
    EXPECT_TRUE(ValueOf<BuffDto>(Hex("60 00")).IsPermanent());
    BuffDto zero;
    // A present TimeSpan of zero writes field 7 with length 0, which keeps it apart from no
    // duration.
    zero.Duration = TimeSpan();
    EXPECT_EQ(BytesOf(zero), Hex("3A 00 60 00"));
    EXPECT_FALSE(ValueOf<BuffDto>(Hex("3A 00 60 00")).IsPermanent()) << "a zero duration is a duration";

    // MetaData: a key without value reads back absent; a keyless or repeated entry fails the read.
    const auto meta = ValueOf<BuffDto>(Hex("4A 03 0A 01 6B"));
    // Asserted, since at() below throws on a missing key.
    ASSERT_EQ(meta.MetaData->count("k"), 1U);
    EXPECT_FALSE(meta.MetaData->at("k"));
    EXPECT_EQ(ReadWire<BuffDto>(Hex("4A 03 12 01 76")).Error.Kind, Kind::NullKey);

    // Two definitions: field 1 twice, key in entry field 1, definition in entry field 2.
    BuffsManifest manifest;
    manifest.Buffs = std::map<std::string, std::shared_ptr<BuffDto>> {
        {"a", std::make_shared<BuffDto>()}, {"b", std::make_shared<BuffDto>()}};
    // 0A 07 opens a 7-byte entry: 0A 01 61 is the key a, 12 02 60 00 the definition holding just
    // Level 0.
    EXPECT_EQ(BytesOf(manifest), Hex("0A 07 0A 01 61 12 02 60 00 0A 07 0A 01 62 12 02 60 00"));
    EXPECT_EQ(ReadWire<BuffsManifest>(Hex("0A 07 0A 01 61 12 02 60 00 0A 07 0A 01 61 12 02 60 00")).Error.Kind,
        Kind::DuplicateKey);
    // Reading into a record that already has entries adds to them, so a counts as repeated
    // although the bytes hold it once.
    BuffsManifest held;
    held.Buffs = std::map<std::string, std::shared_ptr<BuffDto>> {{"a", std::make_shared<BuffDto>()}};
    EXPECT_EQ(ReadWire<BuffsManifest>(Hex("0A 07 0A 01 61 12 02 60 00"), held).Error.Kind, Kind::DuplicateKey)
        << "a key the record held already";

    // The last tick of 9999 is permanent in either kind, a tick earlier is not.
    const struct {
        DateTime Expiry;
        bool Permanent;
    } expiries[] = {
        {DateTime(DateTime::MaxTicks, DateTimeKind::Utc), true},
        {DateTime(DateTime::MaxTicks, DateTimeKind::Unspecified), true},
        {DateTime(DateTime::MaxTicks - 1, DateTimeKind::Utc), false},
    };
    for (const auto& e : expiries) {
        UserBuffDto buff;
        buff.Expiry = e.Expiry;
        EXPECT_EQ(buff.IsPermanent(), e.Permanent) << e.Expiry.Ticks();
        // The single tick of difference has to survive the wire too.
        EXPECT_EQ(ValueOf<UserBuffDto>(BytesOf(buff)).IsPermanent(), e.Permanent) << e.Expiry.Ticks();
    }

    UserBuffResponse reply;
    EXPECT_EQ(BytesOf(reply), Hex("12 04 08 01 10 0F")) << "no buff, the server time still written";
    reply.UserBuff = std::make_shared<UserBuffDto>();
    reply.UserBuff->Id = "x";
    EXPECT_EQ(ValueOf<UserBuffResponse>(BytesOf(reply)).UserBuff->Id, "x");
}

} // namespace
} // namespace ruvo

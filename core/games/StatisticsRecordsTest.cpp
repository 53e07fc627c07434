/*
 * Pins the exact wire bytes of the statistics records and the error kinds that bad input gives.
 * BytesOf and ValueOf handle the exchanges that succeed, while WriteWire and ReadWire expose the
 * error of one that fails. In the hex, a tag is the field number times 8 plus the wire type, so 48
 * is field 9 as a varint and 42 is field 8 with a length.
 */
#include "core/games/CustomStatistic.h"
#include "core/games/PlayerSingleGameStats.h"
#include "core/games/PlayerStateBase.h"
#include "core/games/PvPCustomStatDto.h"
#include "core/games/RollCategoriesDocument.h"
#include "core/wire/Serializers.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <any>

namespace ruvo {
namespace {

using namespace testing;

TEST(PlayerStateBase, NewStateWritesItsScalarsAndStartsWithEmptyLists)
{
    // Zero scalars are written, here fields 1, 2, 4 and 9, but the three lists, present and empty,
    // add no bytes.
    PlayerStateBase state;
    EXPECT_EQ(BytesOf(state), Hex("08 00 10 00 20 00 48 00"));
    ASSERT_TRUE(state.Scores && state.CustomStatistics && state.Awards);
    state.PlayerType = PlayerType::Bot;
    EXPECT_EQ(BytesOf(state), Hex("08 00 10 00 20 00 48 01"));

    // C8 01 is the varint 200, which is refused as too large, whereas the 5 below is kept as a
    // plain number: this enumeration is range-limited, not checked against its names.
    EXPECT_EQ(ReadWire<PlayerStateBase>(Hex("48 C8 01")).Error.Kind, wire::WireErrorKind::Overflow);
    EXPECT_EQ(static_cast<int>(ValueOf<PlayerStateBase>(Hex("48 05")).PlayerType), 5);
    // Field 6 arrives first as a single value (30 01) and then as a packed run (32 02 02 03); the
    // reader accepts both forms and appends them in order.
    EXPECT_EQ(ValueOf<PlayerStateBase>(Hex("30 01 32 02 02 03")).Scores, (std::vector<std::int32_t> {1, 2, 3}));
}

TEST(CustomStatistic, BytesAndCheckedEnumerations)
{
    CustomStatistic statistic;
    statistic.Name = "w";
    statistic.Value = 3;
    statistic.AggregationMethod = AggregationMethod::Add;
    statistic.Condition = Condition::Win;
    EXPECT_EQ(BytesOf(statistic), Hex("0A 01 77 10 03 18 00 20 02"));

    // 4 is not a known value of either enumeration. The write refuses it, and so does the read,
    // for field 3 (tag 18) and field 4 (tag 20) alike.
    statistic.AggregationMethod = static_cast<AggregationMethod>(4);
    EXPECT_EQ(WriteWire(statistic).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<CustomStatistic>(Hex("18 04")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<CustomStatistic>(Hex("20 04")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
}

TEST(PlayerSingleGameStats, BytesOfItsMaps)
{
    PlayerSingleGameStats stats;
    EXPECT_EQ(BytesOf(stats), Hex("08 00 10 00 18 00 20 00 28 00 30 00 38 00"));
    // Each map entry is a nested message with its key in field 1. The list value repeats field 2
    // once per element (10 01 10 02) instead of packing it.
    stats.AccumulationStats = std::map<std::string, std::vector<std::int32_t>> {{"k", {1, 2}}};
    stats.CountStats = std::map<std::string, std::int32_t> {{"k", 4}};
    Bytes bytes = BytesOf(stats);
    EXPECT_EQ(bytes, Hex("08 00 10 00 18 00 20 00 28 00 30 00 38 00 42 07 0A 01 6B 10 01 10 02 4A 05 0A 01 6B 10 04"));
    PlayerSingleGameStats read = ValueOf<PlayerSingleGameStats>(bytes);
    EXPECT_EQ(read.AccumulationStats, stats.AccumulationStats);
    EXPECT_EQ(read.CountStats, stats.CountStats);
    // Two entries with key "k" fail the read; the later one does not replace the earlier.
    EXPECT_EQ(ReadWire<PlayerSingleGameStats>(Hex("4A 05 0A 01 6B 10 04 4A 05 0A 01 6B 10 05")).Error.Kind,
        wire::WireErrorKind::DuplicateKey);
}

TEST(RollCategoriesDocument, BytesOfAStatisticAndItsEntry)
{
    RollCategoryStat stat;
    stat.TimesPlayed = 5;
    stat.TotalPoints = 150;
    // 150 takes two varint bytes: 96 holds the low seven bits (22) plus the continuation bit, and
    // 01 adds 128.
    EXPECT_EQ(BytesOf(stat), Hex("08 05 10 96 01"));

    RollCategoriesDocument document;
    auto upper = std::make_shared<RollCategoryStat>();
    upper->TimesPlayed = 2;
    document.Statistics = std::map<std::string, std::shared_ptr<RollCategoryStat>> {{"UpperBonus", upper}};
    Bytes bytes = BytesOf(document);
    // The entry's length 12 is 18 bytes: 12 for the ten-letter key with its tag and length, 6 for
    // the nested statistic. Only the tail of the document is compared, so its earlier fields are
    // not pinned here.
    const Bytes entry = Hex("1A 12 0A 0A 55 70 70 65 72 42 6F 6E 75 73 12 04 08 02 10 00");
    ASSERT_GE(bytes.size(), entry.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(entry.size()), bytes.end()), entry);
    EXPECT_EQ(ValueOf<RollCategoriesDocument>(bytes).Statistics->at("UpperBonus")->TimesPlayed, 2);
}

TEST(PvPCustomStatDto, IsAbstractOnTheWire)
{
    Serializers serializers;
    Bytes bytes = Hex("10 03");
    // Neither base of the statistics can be made by the reader: without an object to fill, it fails.
    for (std::int32_t key : {wire::KeyOf<PvPCustomStatDto>, wire::KeyOf<PlayerSingleGameStats>}) {
        // Each key gets a fresh reader, so the error seen belongs to that key alone.
        wire::ProtoReader reader(bytes);
        serializers.Deserialize(key, {}, reader);
        EXPECT_EQ(reader.Error().Kind, wire::WireErrorKind::CannotCreateInstance) << key;
    }

    // Into an object that the caller supplies, it reads.
    PvPCustomStatDto stat;
    EXPECT_EQ(ValueOf<PvPCustomStatDto>(bytes, stat).TotalPlayed, 3);
}

} // namespace
} // namespace ruvo

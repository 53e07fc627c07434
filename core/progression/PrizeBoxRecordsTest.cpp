/*
 * Checks the exact bytes and the reading back of the prize box records: loot lines, contents,
 * boxes, types, their replies and the signed snapshot. A test builds a record, turns it into bytes
 * with BytesOf and compares these with literal hex or reads them again through ValueOf; where a
 * failure is expected, WriteWire or ReadWire gives the error kind. The fixture must install the
 * scramble mask and the random source before a loot line is given numbers, and undoes both
 * afterwards.
 */
#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/EngineRandomImpl.h"
#include "core/progression/PrizeBoxSnapshotDto.h"
#include "core/progression/PrizeBoxTypeResponse.h"
#include "core/progression/PrizeBoxTypesResponse.h"
#include "core/progression/PrizeBoxesResponse.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ruvo {
namespace {

using namespace testing;
using Kind = wire::WireErrorKind;

// A loot line's field 5 as the server may send it: any decimal.
struct RawChance {
    Decimal Chance;
    // Shares field number 5 with the loot line's Chance, so bytes written from one type read as
    // the other. This side neither cuts nor range-checks, which lets a test send or see the plain
    // decimal.
    static constexpr auto WireFields() { return wire::Fields(wire::Field(5, &RawChance::Chance)); }
};

// Loot lines hold their numbers scrambled, which takes the scramble mask and the shared random source.
class PrizeBoxRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before Install replaces them, or TearDown would put the test's own mask back
        // instead of the earlier settings.
        _saved = DeploymentSettings::Current();
        DeploymentSettings settings;
        settings.ScrambleMask = 0xA5; // a throwaway test mask
        DeploymentSettings::Install(settings);
        CommonServiceFactory::Register<IRandom>(std::make_shared<EngineRandomImpl>());
    }
    void TearDown() override
    {
        // The factory and the settings are static, so a leftover would reach later tests in the
        // same process.
        CommonServiceFactory::Unregister<IRandom>();
        DeploymentSettings::Install(_saved);
    }

    static std::shared_ptr<PrizeBoxContentDto> Content(std::string key)
    {
        auto content = std::make_shared<PrizeBoxContentDto>();
        content->CommodityKey = std::move(key);
        return content;
    }

private:
    DeploymentSettings _saved;
};

TEST_F(PrizeBoxRecords, LootLinesKeepExtremeBoundsAndHundredthsOfChance)
{
    PrizeBoxLootDto line;
    line.SetMin(-5);
    line.SetMax(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(line.Min(), -5);
    EXPECT_EQ(line.Max(), std::numeric_limits<std::int32_t>::max());
    line.SetMin(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(line.Min(), std::numeric_limits<std::int32_t>::min());
    line.SetMin(-5);
    const auto back = ValueOf<PrizeBoxLootDto>(BytesOf(line));
    EXPECT_EQ(back.Min(), -5);
    EXPECT_EQ(back.Max(), std::numeric_limits<std::int32_t>::max());
    // Fields 2 and 3 hold the plain values.
    EXPECT_EQ(FieldNumbers(BytesOf(line)), (std::vector<std::uint32_t> {2, 3, 5}));
    // Field 2 is tag 10 and ten bytes, since -5 is sign-extended to 64 bits; field 3 is tag 18 and
    // five bytes for 2147483647: 1 + 10 + 1 + 5 = 17. The size is asserted first because begin() +
    // 17 must not pass the end.
    const Bytes written = BytesOf(line);
    ASSERT_GE(written.size(), 17U);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 17), Hex("10 FB FF FF FF FF FF FF FF FF 01 18 FF FF FF FF 07"));

    // Decimal takes low bits, high bits, sign and scale, so (12345, 0, false, 3) is 12.345. That
    // is 1234.5 hundredths, cut to 1234; -0.125 is -12.5, cut toward zero to -12 rather than down
    // to -13.
    const struct {
        Decimal Set;
        Decimal Read;
    } chances[] = {
        {Decimal(12345, 0, false, 3), Decimal(1234, 0, false, 2)}, // 12.345 -> 12.34
        {Decimal(125, 0, true, 3), Decimal(12, 0, true, 2)}, // -0.125 -> -0.12
        {Decimal(100), Decimal(100)}, {Decimal(4, 0, false, 3), Decimal(0)}, // 0.004 -> 0
        {Decimal(2147483647, 0, false, 2), Decimal(2147483647, 0, false, 2)}, // the largest
        {Decimal(2147483648, 0, true, 2), Decimal(2147483648, 0, true, 2)}, // the smallest
    };
    for (const auto& c : chances) {
        PrizeBoxLootDto chance;
        chance.SetChance(c.Set);
        EXPECT_EQ(chance.Chance(), c.Read) << c.Set.ToString();
        // Read from what the server sends, and written again with the hundredths kept.
        const auto read = ValueOf<PrizeBoxLootDto>(BytesOf(RawChance {c.Set}));
        EXPECT_EQ(read.Chance(), c.Read) << c.Set.ToString();
        EXPECT_EQ(ValueOf<RawChance>(BytesOf(read)).Chance, c.Read) << c.Set.ToString();
    }
    // The scale read back follows the value: 1234 hundredths keep two decimal places, while 10000
    // come back as plain 100 with none.
    EXPECT_EQ(ValueOf<PrizeBoxLootDto>(BytesOf(RawChance {Decimal(1234, 0, false, 2)})).Chance().Scale(), 2);
    EXPECT_EQ(ValueOf<PrizeBoxLootDto>(BytesOf(RawChance {Decimal(100)})).Chance().Scale(), 0);

    // Hundredths outside the int32 range are refused before any conversion: a value error on reading.
    PrizeBoxLootDto refused;
    // One hundredth past each end: 21474836.48 and -21474836.49, where the limits are 21474836.47
    // and -21474836.48.
    EXPECT_THROW(refused.SetChance(Decimal(2147483648, 0, false, 2)), std::overflow_error);
    EXPECT_THROW(refused.SetChance(Decimal(2147483649, 0, true, 2)), std::overflow_error);
    // 30000000 is 3000000000 hundredths, over 2147483647; the other two use the full 96-bit
    // number. ReadWire reports the setter's exception as OutOfRange instead of letting it through.
    for (const Decimal& tooLarge : {Decimal(30000000), Decimal(~std::uint64_t {0}, ~std::uint32_t {0}, false, 0),
             Decimal(~std::uint64_t {0}, ~std::uint32_t {0}, true, 2)}) {
        const auto read = ReadWire<PrizeBoxLootDto>(BytesOf(RawChance {tooLarge}));
        EXPECT_EQ(read.Error.Kind, Kind::OutOfRange) << tooLarge.ToString();
    }
    // A line never given its numbers reads and writes them as 0.
    EXPECT_EQ(PrizeBoxLootDto {}.Min(), 0);
    EXPECT_EQ(PrizeBoxLootDto {}.Chance(), Decimal(0));
}

TEST_F(PrizeBoxRecords, BoxesContentsTagsAndTypes)
{
    // A box without contents: the zero date-time and Claimed false are written, no field 5.
    const char* empty = "1A 04 08 01 10 0F 20 00";
    EXPECT_EQ(BytesOf(PrizeBoxDto {}), Hex(empty));
    EXPECT_FALSE(ValueOf<PrizeBoxDto>(Hex(empty)).Contents);

    auto card = Content("RezCard.1");
    card->Tags = std::vector<std::string> {"REZ"};
    EXPECT_EQ(BytesOf(*card), Concat({Delimited({0x0A}, Text("RezCard.1")), Hex("10 00 22 03 52 45 5A")}));
    auto tagged = Content("k");
    tagged->Tags = std::vector<std::string> {"b", "a"};
    EXPECT_EQ(BytesOf(*tagged), Hex("0A 01 6B 10 00 22 01 62 22 01 61")) << "two tags, in list order";

    // Read into a held box with two lines, a message with one line leaves three.
    PrizeBoxDto held;
    held.Contents = std::vector<std::shared_ptr<PrizeBoxContentDto>> {Content("a"), Content("b")};
    PrizeBoxDto one;
    one.Contents = std::vector<std::shared_ptr<PrizeBoxContentDto>> {Content("c")};
    EXPECT_EQ(ValueOf<PrizeBoxDto>(BytesOf(one), held).Contents->size(), 3U);
    one.Contents->push_back(nullptr);
    EXPECT_EQ(WriteWire(one).Error.Kind, Kind::NullElement);

    // An owned scratcher's own fields (from 101) are skipped by the box reader.
    const auto scratcher = ValueOf<PrizeBoxDto>(Concat({Hex(empty), Hex("AA 06 01 78")}));
    EXPECT_EQ(BytesOf(scratcher), Hex(empty));

    PrizeBoxTypeDto type;
    type.Id = "Weekly";
    auto nested = std::make_shared<PrizeBoxLootDto>();
    nested->CommodityKey = "PrizeBox.Mega";
    nested->SetMax(3);
    type.Loot = std::vector<std::shared_ptr<PrizeBoxLootDto>> {nested};
    PrizeBoxTypesResponse types;
    types.PrizeBoxTypes = std::vector<std::shared_ptr<PrizeBoxTypeDto>> {std::make_shared<PrizeBoxTypeDto>(type)};
    const auto typesBack = ValueOf<PrizeBoxTypesResponse>(BytesOf(types));
    const auto& loot = (*(*typesBack.PrizeBoxTypes)[0]->Loot)[0];
    EXPECT_EQ(loot->CommodityKey, "PrizeBox.Mega");
    EXPECT_EQ(loot->Max(), 3);
    EXPECT_EQ(BytesOf(PrizeBoxTypeResponse {}), Bytes {});
    EXPECT_FALSE(ValueOf<PrizeBoxesResponse>(Bytes {}).PrizeBoxes);

    PrizeBoxSnapshotDto snapshot;
    snapshot.Signature = "sig";
    snapshot.Contents = std::vector<std::shared_ptr<PrizeBoxContentDto>> {Content("k")};
    // Field 3 holds five bytes of content, then field 4 the signature; the unset Id and type Id
    // write nothing.
    EXPECT_EQ(BytesOf(snapshot), Hex("1A 05 0A 01 6B 10 00 22 03 73 69 67"));

    Response<std::vector<std::shared_ptr<PrizeBoxDto>>> list;
    list.Data
        = std::vector<std::shared_ptr<PrizeBoxDto>> {std::make_shared<PrizeBoxDto>(), std::make_shared<PrizeBoxDto>()};
    const auto listNumbers = FieldNumbers(BytesOf(list));
    EXPECT_EQ(std::count(listNumbers.begin(), listNumbers.end(), 101U), 2) << "one field 101 per box";
}

} // namespace
} // namespace ruvo

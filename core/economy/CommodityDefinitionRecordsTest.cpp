// Commodity definitions: the game's manifest record and its manifest, the library's full commodity,
// category and list records, the store value, the key-and-quantity pair, and the constant tables.
#include "core/common/messages/device/PlatformStore.h"
#include "core/economy/CommoditiesResponse.h"
#include "core/economy/Commodity.h"
#include "core/economy/CommodityAndQuantityModel.h"
#include "core/economy/CommodityCategory.h"
#include "core/economy/CommodityKeyAttribute.h"
#include "core/economy/DazuCommodityCategoryKeys.h"
#include "core/economy/DazuConsumableConstants.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "core/wire/Serializers.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using wire::WireErrorKind;
using Manifest = CommodityManifestResponse<VuroDurirozazOzo>;

// Builds a target that has only its bundle set, so lists of targets can be checked for order by
// that text.
std::shared_ptr<TargetDto> Target(const char* bundle)
{
    auto target = std::make_shared<TargetDto>();
    target->Bundle = bundle;
    return target;
}

// Shows that a value set to 0 or false is still written, while an unset one is left out, and that
// both states survive a round trip.
TEST(CommodityDefinitionRecords, TheGamesDefinitionWritesBaseFieldsThenItsOwnWhenSet)
{
    VuroDurirozazOzo commodity;
    commodity.Key = "D";
    commodity.Cap = 0;
    // Each target becomes seven bytes: its bundle, then fields 4 and 5, which are written even at
    // 0.
    commodity.Targets = std::vector {Target("a"), Target("b")};
    commodity.UnknownScratcher = true;
    commodity.HasVFX = false;
    commodity.TradeInValue = 0;
    commodity.ClubGiftPoolId = "p";
    // 1, 4 (0 is set), 8 always, 9 twice in order, then 101, 108 (false is set), 126 and 137.
    const Bytes bytes = Hex("0A 01 44 20 00 40 00 4A 07 0A 01 61 20 00 28 00 4A 07 0A 01 62 20 00 28 00"
                            " A8 06 01 E0 06 00 F0 07 00 CA 08 01 70");
    EXPECT_EQ(BytesOf(commodity), bytes);

    auto back = ValueOf<VuroDurirozazOzo>(bytes);
    EXPECT_EQ(back.Key, "D");
    // The comparison fails for an unset optional as well as for another number, so it proves both
    // presence and value.
    EXPECT_EQ(back.Cap, 0) << "set to 0, not unset";
    EXPECT_FALSE(back.RechargeAmount);
    ASSERT_TRUE(back.Targets);
    ASSERT_EQ(back.Targets->size(), 2U);
    EXPECT_EQ(back.Targets->at(0)->Bundle, "a");
    EXPECT_EQ(back.Targets->at(1)->Bundle, "b");
    EXPECT_EQ(back.UnknownScratcher, true);
    // Comparing with false matters here: EXPECT_FALSE on the optional would ask whether it is set
    // at all.
    EXPECT_EQ(back.HasVFX, false) << "set and false";
    EXPECT_FALSE(back.HasOutlineColor || back.HasOutlineImage || back.IsCollectable || back.IsPremium
        || back.AvailableAsStandard)
        << "never set, so unset";
    EXPECT_EQ(back.TradeInValue, 0);
    EXPECT_EQ(back.ClubGiftPoolId, "p");
}

// Covers what the reader tolerates: no fields at all, a field number it doesn't know, and a field
// that appears twice.
TEST(CommodityDefinitionRecords, TheGamesDefinitionSkipsFieldSevenAndReadsAnEmptyMessage)
{
    EXPECT_EQ(BytesOf(VuroDurirozazOzo {}), Hex("40 00")) << "only IsExternal, false";
    auto empty = ValueOf<VuroDurirozazOzo>(Bytes {});
    EXPECT_FALSE(empty.IsExternal);
    EXPECT_FALSE(empty.Targets || empty.Key || empty.UnknownScratcher || empty.DisplayOrder);

    // Field 107 (here a varint 5) between known fields is skipped.
    auto skipped = ValueOf<VuroDurirozazOzo>(Hex("0A 01 44 D8 06 05 B0 06 03"));
    EXPECT_EQ(skipped.Key, "D");
    // "B0 06" is 48 + 6 * 128 = 816 = 102 * 8, so field 102 is still read correctly after the
    // skipped one.
    EXPECT_EQ(skipped.FeaturePriority, 3);
    // Writing again drops the skipped field, so unknown data isn't carried through, and adds "40
    // 00", the flag that was absent from the input but is written always.
    EXPECT_EQ(BytesOf(skipped), Hex("0A 01 44 40 00 B0 06 03"));

    // A string field and an optional number repeated keep the last value.
    auto last = ValueOf<VuroDurirozazOzo>(Hex("0A 01 41 0A 01 42 A8 08 02 A8 08 07"));
    EXPECT_EQ(last.Key, "B");
    // "A8 08" is 40 + 8 * 128 = 1064 = 133 * 8; the value 2 comes first and 7 replaces it.
    EXPECT_EQ(last.DurationSeconds, 7);
}

// Covers the map from key to definition, including an entry without a definition, then the
// envelope, and last a derived definition in a map of the base type.
TEST(CommodityDefinitionRecords, TheManifestMapsKeysToDefinitionsAndRefusesKeylessOrRepeatedEntries)
{
    Manifest manifest;
    auto stars = std::make_shared<VuroDurirozazOzo>();
    stars->CategoryKey = "C";
    // The null definition is deliberate: in a map it is allowed and leaves the entry with its key
    // alone, whereas a null element in a list is refused.
    manifest.AllCommodities = std::map<std::string, std::shared_ptr<VuroDurirozazOzo>> {{"S", stars}, {"T", nullptr}};
    manifest.Version = "9";
    // The first entry is ten bytes: three for the key "S", two to open the definition, five for
    // its category "C" and the always-written flag. The second is just the key "T", and the
    // version follows in field 2.
    const Bytes bytes = Hex("0A 0A 0A 01 53 12 05 12 01 43 40 00 0A 03 0A 01 54 12 01 39");
    EXPECT_EQ(BytesOf(manifest), bytes);
    auto back = ValueOf<Manifest>(bytes);
    ASSERT_TRUE(back.AllCommodities);
    EXPECT_EQ(back.AllCommodities->at("S")->CategoryKey, "C");
    // at() throws for a missing key, so this also proves that "T" is in the map; code using the
    // map has to expect null values.
    EXPECT_EQ(back.AllCommodities->at("T"), nullptr) << "an entry without field 2 has no definition";
    EXPECT_EQ(back.Version, "9");

    auto empty = ValueOf<Manifest>(Bytes {});
    EXPECT_FALSE(empty.AllCommodities || empty.Version);
    EXPECT_EQ(BytesOf(Manifest {}), Bytes {});

    // Two field 2 of one entry merge into one definition.
    auto merged = ValueOf<Manifest>(Hex("0A 0D 0A 01 53 12 03 0A 01 53 12 03 12 01 43"));
    // Both the map and the pointer are asserted, since the lines below go through them.
    ASSERT_TRUE(merged.AllCommodities && merged.AllCommodities->at("S"));
    // The first part carried the key and the second the category. Both are present, so the second
    // part added to the definition and didn't replace it.
    EXPECT_EQ(merged.AllCommodities->at("S")->Key, "S");
    EXPECT_EQ(merged.AllCommodities->at("S")->CategoryKey, "C");

    // Repeating field 2 inside one entry merges, but repeating the key in a second entry is an
    // error.
    EXPECT_EQ(ReadWire<Manifest>(Hex("0A 03 0A 01 53 0A 03 0A 01 53")).Error.Kind, WireErrorKind::DuplicateKey);
    // This entry has an empty definition and no key. A missing text key is null and is refused; it
    // doesn't become an empty string.
    EXPECT_EQ(ReadWire<Manifest>(Hex("0A 02 12 00")).Error.Kind, WireErrorKind::NullKey);

    // Inside its envelope.
    Response<Manifest> envelope;
    envelope.Data = std::make_shared<Manifest>();
    envelope.Data->Version = "1";
    // The manifest's three bytes (12 01 31, version "1") sit in field 101, after the success flag
    // in field 2.
    EXPECT_EQ(BytesOf(envelope), Hex("10 01 AA 06 03 12 01 31"));
    EXPECT_EQ(ValueOf<Response<Manifest>>(Hex("10 01 AA 06 03 12 01 31")).Data->Version, "1");

    // The library's definition refuses the game's where exactly the library's is expected.
    CommodityManifestResponse<CommodityDto> library;
    // The pointer converts to the base type, so this compiles and the mismatch shows only when the
    // object is written.
    library.AllCommodities = std::map<std::string, std::shared_ptr<CommodityDto>> {{"S", stars}};
    EXPECT_EQ(WriteWire(library).Error.Kind, WireErrorKind::UnexpectedSubtype);
}

// Checks that a store value outside the known ones is refused when written and when read, both
// alone and nested in a target.
TEST(CommodityDefinitionRecords, TheStoreIsStrictAsAFieldAndAsAWholeMessage)
{
    // An enum sent alone is wrapped as field 1, and its zero value is written as well.
    EXPECT_EQ(BytesOf(PlatformStore::Flexion), Hex("08 05"));
    EXPECT_EQ(BytesOf(PlatformStore::Unknown), Hex("08 00"));
    EXPECT_EQ(ValueOf<PlatformStore>(Hex("08 05")), PlatformStore::Flexion);
    EXPECT_EQ(ReadWire<PlatformStore>(Hex("08 06")).Error.Kind, WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(WriteWire(static_cast<PlatformStore>(6)).Error.Kind, WireErrorKind::UnknownEnumValue);

    TargetDto target;
    // A negative number is refused just like one above the range.
    target.Store = static_cast<PlatformStore>(-1);
    EXPECT_EQ(WriteWire(target).Error.Kind, WireErrorKind::UnknownEnumValue);
    // Field 9 opens a two-byte target whose field 5, the store, holds 6. The error from the nested
    // target becomes the error of the whole read.
    EXPECT_EQ(ReadWire<VuroDurirozazOzo>(Hex("4A 02 28 06")).Error.Kind, WireErrorKind::UnknownEnumValue);
}

// Covers the two records with accessor pairs, where writing goes through the getters and reading
// through the setters, and the list of short records.
TEST(CommodityDefinitionRecords, FullCommodityAndCategoryRecordsWriteTheirScalarsAlways)
{
    // Seven fields appear: the two plain integers 1 and 4 and the five flags 5, 13, 14, 15 and 17.
    // The optionals between them leave gaps in the numbering.
    EXPECT_EQ(BytesOf(Commodity {}), Hex("08 00 20 00 28 00 68 00 70 00 78 00 88 01 00"));
    Commodity commodity;
    commodity.SetId(3);
    commodity.SetKey("k");
    // Set to 0 on purpose: it appears as "38 00" (field 7) in the bytes below.
    commodity.SetMappedValue(0);
    commodity.SetCapIncreaseCommodityId(8);
    commodity.SetHardCapped(true);
    // From field 16 on the key needs two bytes: "80 01" is 128 = 16 * 8, holding 8, and "88 01" is
    // 136 = 17 * 8, holding true.
    const Bytes bytes = Hex("08 03 20 00 28 00 38 00 42 01 6B 68 00 70 00 78 00 80 01 08 88 01 01");
    EXPECT_EQ(BytesOf(commodity), bytes);
    auto back = ValueOf<Commodity>(bytes);
    EXPECT_EQ(back.Id(), 3);
    EXPECT_EQ(back.MappedValue(), 0);
    // None of these three was set, so none may come back with a value, not even a zero one.
    EXPECT_FALSE(back.Cap() || back.RechargeTime() || back.Name());
    EXPECT_EQ(back.CapIncreaseCommodityId(), 8);
    EXPECT_TRUE(back.HardCapped());

    EXPECT_EQ(BytesOf(CommodityCategory {}), Hex("08 00 20 00"));
    // Read from bytes written by hand, so a fault shared by writer and reader couldn't cancel
    // itself out here.
    auto category = ValueOf<CommodityCategory>(Hex("08 02 12 01 6E 1A 01 42 20 01"));
    EXPECT_EQ(category.Id(), 2);
    EXPECT_EQ(category.Name(), "n");
    EXPECT_EQ(category.Key(), "B");
    EXPECT_TRUE(category.System());

    CommoditiesResponse list;
    list.Commodities = std::vector {std::make_shared<BasicCommodityInfo>()};
    // The default element takes four bytes, its fields 1 and 7, both zero.
    EXPECT_EQ(BytesOf(list), Hex("0A 04 08 00 38 00"));
    auto listBack = ValueOf<CommoditiesResponse>(Hex("0A 04 08 00 38 00"));
    ASSERT_TRUE(listBack.Commodities);
    EXPECT_EQ(listBack.Commodities->size(), 1U);
    EXPECT_FALSE(ValueOf<CommoditiesResponse>(Bytes {}).Commodities);
}

// Only the quantity has no unset state, so a default pair is the two bytes of field 3.
TEST(CommodityDefinitionRecords, AKeyAndQuantityPairWritesItsQuantityAlways)
{
    EXPECT_EQ(BytesOf(CommodityAndQuantityModel {}), Hex("18 00"));
    CommodityAndQuantityModel pair {"k", "c", 4};
    EXPECT_EQ(BytesOf(pair), Hex("0A 01 6B 12 01 63 18 04"));
    // The fields arrive in reverse order and the quantity twice, 4 and then 5; order between
    // different fields doesn't matter, but order between repeats does.
    auto back = ValueOf<CommodityAndQuantityModel>(Hex("18 04 12 01 63 0A 01 6B 18 05"));
    EXPECT_EQ(back.CommodityKey, "k");
    EXPECT_EQ(back.CategoryKey, "c");
    EXPECT_EQ(back.Quantity, 5) << "a repeated field keeps the last value";
}

// Pins names that other data refers to by text, where a misspelling would still compile.
TEST(CommodityDefinitionRecords, ConstantTablesAndEditorTexts)
{
    EXPECT_EQ(DazuCommodityCategoryKeys::TournamentXTickets, "TournamentXTickets");
    EXPECT_EQ(DazuCommodityCategoryKeys::TournamentsXTrophies, "TournamentsXTrophies");
    // The vector comparison covers the order of the categories as well as their names.
    EXPECT_EQ(DazuCommodityCategoryKeys::VanityCategories(),
        (std::vector<std::string> {"VanityDazu", "VanityFrames", "VanityGameboards", "VanityBanners",
            "VanityCelebrations", "VanityScoreEffects", "GameEmotes"}));
    auto copy = DazuCommodityCategoryKeys::VanityCategories();
    // Clearing the copy must not affect later callers, which the next line confirms by asking for
    // the list again.
    copy.clear();
    EXPECT_EQ(DazuCommodityCategoryKeys::VanityCategories().size(), 7U) << "a new list on every call";

    // Each buff id is its type, a dot and the buff's short name.
    EXPECT_EQ(DazuConsumableConstants::XpBoostId, std::string(DazuConsumableConstants::XpBoostType) + ".XPBoost");
    // Building the expected id from the type constant ties the two together, so changing one
    // without the other fails here.
    EXPECT_EQ(DazuConsumableConstants::DaduVavuduVedaId,
        std::string(DazuConsumableConstants::DaduVavuduVedaType) + ".DaduVavuduVeda");
    EXPECT_EQ(DazuConsumableConstants::TournamentRushId,
        std::string(DazuConsumableConstants::TournamentRushType) + ".TournamentRush");

    // Without a category the editor type is the bare name; with one, the category follows after
    // two colons.
    EXPECT_EQ(CommodityKeyAttribute().EditorType(), "CommodityKey");
    EXPECT_EQ(CommodityKeyAttribute("ClubEmblemCores").EditorType(), "CommodityKey::ClubEmblemCores");
    // Collecting into a sorted map makes the comparison independent of the table's order. Two rows
    // for the same record and field would collapse into one, the later winning.
    std::map<std::string, std::string> marked;
    for (const auto& field : CommodityKeyFields)
        marked[std::string(field.Record) + "." + std::string(field.Field)] = field.Attribute.EditorType();
    // The whole map is compared, so a marked field that is added, removed or given another
    // category fails the test until this list is updated.
    EXPECT_EQ(marked,
        (std::map<std::string, std::string> {{"LineItemAdjustmentDto.CommodityKey", "CommodityKey"},
            {"EmblemBorderUpgrade.Border", "CommodityKey::ClubEmblemBorders"},
            {"EmblemsConfigurationGameConfig.DefaultEmblemBorder", "CommodityKey::ClubEmblemBorders"},
            {"EmblemDecorationUpgrade.Decoration", "CommodityKey::ClubEmblemDecorations"},
            {"EmblemsConfigurationGameConfig.DefaultEmblemDecoration", "CommodityKey::ClubEmblemDecorations"},
            {"EmblemsConfigurationGameConfig.DefaultEmblemCore", "CommodityKey::ClubEmblemCores"}}));
}

} // namespace
} // namespace ruvo

// Crediting records and ledger vocabulary on the wire: ledger entry types (with their sub-type
// chain), reference types, the action of a credit request, and the credited commodity.
#include "core/economy/CommodityCredit.h"
#include "core/economy/CommodityCreditRequest.h"
#include "core/economy/LedgerEntryType.h"
#include "core/wire/Serializers.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using wire::WireErrorKind;

// Sets only the name and the legacy value; the transaction type and sub-type stay absent and so
// add no bytes. Tests that need a chain link the results by hand.
std::shared_ptr<LedgerEntryTypeDto> Dto(std::string internal, std::optional<std::int32_t> legacy = std::nullopt)
{
    auto dto = std::make_shared<LedgerEntryTypeDto>();
    dto->InternalValue = std::move(internal);
    dto->LegacyValue = legacy;
    return dto;
}

TEST(LedgerRecords, ALegacyValueIsWrittenWhenSetEvenAsZero)
{
    // The tag 18 is field 3 as a varint (3 << 3 = 0x18). A legacy value of 0 that is set ends the
    // message with 18 00; one that is absent leaves out both bytes.
    EXPECT_EQ(BytesOf(*Dto("Unknown", 0)), Hex("0A 07 55 6E 6B 6E 6F 77 6E 18 00"));
    EXPECT_EQ(BytesOf(*Dto("Unknown")), Hex("0A 07 55 6E 6B 6E 6F 77 6E"));
    // Reading has to keep the same difference: 18 00 gives a present 0, while a message without
    // field 3 leaves the optional empty instead of filling in 0.
    EXPECT_EQ(ValueOf<LedgerEntryTypeDto>(Hex("18 00")).LegacyValue, 0);
    EXPECT_FALSE(ValueOf<LedgerEntryTypeDto>(Hex("0A 01 61")).LegacyValue);
    EXPECT_EQ(BytesOf(LedgerEntryTypeDto {}), Bytes {});
}

TEST(LedgerRecords, ASubTypeChainTravelsLevelByLevel)
{
    auto chain = Dto("a");
    chain->TessarinTransactionType = "earn";
    chain->TessarinTransactionSubType = Dto("b");
    chain->TessarinTransactionSubType->TessarinTransactionSubType = Dto("c", 3);
    // Each sub-type is a length-prefixed message in field 4 (tag 22), so lengths grow from the
    // inside out. The innermost level, 0A 01 63 18 03, is 5 bytes; the middle one adds 3 bytes of
    // name and 2 of tag and length, which gives 10, written 0A.
    const Bytes bytes = Hex("0A 01 61 12 04 65 61 72 6E 22 0A 0A 01 62 22 05 0A 01 63 18 03");
    EXPECT_EQ(BytesOf(*chain), bytes);

    auto back = ValueOf<LedgerEntryTypeDto>(bytes);
    EXPECT_EQ(back.TessarinTransactionType, "earn");
    ASSERT_TRUE(back.TessarinTransactionSubType);
    EXPECT_EQ(back.TessarinTransactionSubType->InternalValue, "b");
    ASSERT_TRUE(back.TessarinTransactionSubType->TessarinTransactionSubType);
    EXPECT_EQ(back.TessarinTransactionSubType->TessarinTransactionSubType->LegacyValue, 3);
    EXPECT_FALSE(back.TessarinTransactionSubType->TessarinTransactionSubType->TessarinTransactionSubType);

    // The library's entry record reads the same chain into plain entries.
    auto entry = ValueOf<LedgerEntryType>(bytes);
    ASSERT_TRUE(entry.TessarinTransactionSubType && entry.TessarinTransactionSubType->TessarinTransactionSubType);
    EXPECT_EQ(entry.TessarinTransactionSubType->TessarinTransactionSubType->InternalValue, "c");
    // Writing the entry back to identical bytes shows that both record types share one layout, so
    // a change to the fields of one has to be made in the other.
    EXPECT_EQ(BytesOf(entry), bytes);
}

TEST(LedgerRecords, AChainThatLeadsBackToItselfFailsInsteadOfNestingWithoutEnd)
{
    auto first = Dto("a");
    first->TessarinTransactionSubType = Dto("b");
    // The second record points back to the first, a ring of two; the entry further down is the
    // shortest ring, a record that is its own sub-type.
    first->TessarinTransactionSubType->TessarinTransactionSubType = first;
    const Written written = WriteWire(*first);
    EXPECT_EQ(written.Error.Kind, WireErrorKind::Recursion);

    auto entry = std::make_shared<LedgerEntryType>("a", "earn", nullptr);
    entry->TessarinTransactionSubType = entry;
    EXPECT_EQ(WriteWire(*entry).Error.Kind, WireErrorKind::Recursion);
    // The conversion allocates a new record per level and cannot recognise one it has already
    // visited; it stops by counting levels up to wire::MaxNestingDepth and throws instead of
    // returning an error value.
    EXPECT_THROW(LedgerEntryTypeDto::From(entry.get()), std::invalid_argument);

    // Records in a ring own each other through shared pointers, so their counts would not reach
    // zero when the locals go away. Cutting one link in each ring lets them be freed.
    first->TessarinTransactionSubType->TessarinTransactionSubType.reset();
    entry->TessarinTransactionSubType.reset();

    // Reading stays inside the nesting limit: a chain nested deeper than it fails.
    Bytes deep;
    // Each pass wraps the bytes so far as field 4 of a new outer record: 22 00, then 22 02 22 00,
    // then 22 04 22 02 22 00. The bytes are built by hand because the writer has its own limit and
    // would refuse such a chain.
    for (int level = 0; level < wire::MaxNestingDepth + 2; ++level) {
        Bytes outer {0x22};
        // Writes the length as a varint, seven bits at a time from the low end, with 0x80 marking
        // that more follow: 5 becomes 05 and 200 becomes C8 01. The test sits at the end of the
        // body so that length 0 still writes its one byte.
        for (std::size_t length = deep.size();; length >>= 7) {
            outer.push_back(static_cast<std::uint8_t>(length < 0x80 ? length : (length & 0x7F) | 0x80));
            if (length < 0x80)
                break;
        }
        outer.insert(outer.end(), deep.begin(), deep.end());
        deep = std::move(outer);
    }
    EXPECT_EQ(ReadWire<LedgerEntryTypeDto>(deep).Error.Kind, WireErrorKind::DepthExceeded);
}

TEST(LedgerRecords, ReferenceTypesTravelAsTheirThreeFields)
{
    // Game has a legacy value of 0, which is written as 18 00; LevelUp sets only its name, so the
    // other two fields leave no trace.
    EXPECT_EQ(BytesOf(ReferenceType::Game()), Hex("0A 04 47 61 6D 65 12 03 70 76 70 18 00"));
    EXPECT_EQ(BytesOf(ReferenceType::LevelUp()), Hex("0A 07 4C 65 76 65 6C 55 70"));
    auto back = ValueOf<ReferenceType>(Hex("0A 04 47 61 6D 65 12 03 70 76 70 18 00"));
    EXPECT_EQ(back.InternalValue, "Game");
    EXPECT_EQ(back.TessarinReferenceType, "pvp");
    EXPECT_EQ(back.LegacyValue, 0);
    auto empty = ValueOf<ReferenceType>(Bytes {});
    EXPECT_FALSE(empty.InternalValue || empty.TessarinReferenceType || empty.LegacyValue);
}

TEST(LedgerRecords, AnUnsetReferenceActionDiffersFromItsZeroValue)
{
    CommodityCreditRequest unset;
    CommodityCreditRequest zero;
    zero.ReferenceAction = ReferenceAction::TurnBonusRoll;
    // Fields 1, 3 and 9 are written even at zero. The action is field 8 (tag 40), so when set it
    // lands between 18 00 and 48 00, and its zero value is still written.
    EXPECT_EQ(BytesOf(unset), Hex("08 00 18 00 48 00"));
    EXPECT_EQ(BytesOf(zero), Hex("08 00 18 00 40 00 48 00"));
    EXPECT_FALSE(ValueOf<CommodityCreditRequest>(BytesOf(unset)).ReferenceAction);
    EXPECT_EQ(ValueOf<CommodityCreditRequest>(BytesOf(zero)).ReferenceAction, ReferenceAction::TurnBonusRoll);

    // Only the seven actions, as a field and as a whole message.
    zero.ReferenceAction = static_cast<ReferenceAction>(7);
    // The highest action is ExtraCredit, 6, so 7 is the first number past the range and -1 the
    // first below it. Reader and writer both check, and an action sent as a whole message travels
    // in field 1.
    EXPECT_EQ(WriteWire(zero).Error.Kind, WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<CommodityCreditRequest>(Hex("40 07")).Error.Kind, WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(BytesOf(ReferenceAction::ExtraCredit), Hex("08 06"));
    EXPECT_EQ(ReadWire<ReferenceAction>(Hex("08 07")).Error.Kind, WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(WriteWire(static_cast<ReferenceAction>(-1)).Error.Kind, WireErrorKind::UnknownEnumValue);
}

TEST(LedgerRecords, ACreditWritesItsScalarsAlwaysAndRefusesItemTypeOne)
{
    EXPECT_EQ(BytesOf(CommodityCredit {}), Hex("08 00 18 00 20 00 48 00 70 00"));

    CommodityCredit credit;
    credit.ItemType = CommodityItemType::Giftable;
    credit.Quantity = 3;
    credit.CommodityId = 9;
    // A mapped value of 0 is set on purpose: it is optional, so it must appear as 28 00 here
    // although the default credit above has no field 5.
    credit.MappedValue = 0;
    credit.CommodityKey = "k";
    credit.Name = "n";
    credit.PluralName = "p";
    credit.IsConsumable = true;
    const Bytes bytes = Hex("08 02 18 03 20 09 28 00 3A 01 6B 48 00 5A 01 6E 62 01 70 70 01");
    EXPECT_EQ(BytesOf(credit), bytes);
    auto back = ValueOf<CommodityCredit>(bytes);
    EXPECT_EQ(back.ItemType, CommodityItemType::Giftable);
    EXPECT_EQ(back.Quantity, 3);
    EXPECT_EQ(back.MappedValue, 0);
    EXPECT_EQ(back.PluralName, "p");
    EXPECT_FALSE(back.MappedType || back.CategoryKey || back.CommodityCategoryName);
    EXPECT_TRUE(back.IsConsumable);

    // Item types have a gap: 0 and 2 are accepted, 1 is not. A plain range check would let it
    // through in either direction.
    EXPECT_EQ(ReadWire<CommodityCredit>(Hex("08 01")).Error.Kind, WireErrorKind::UnknownEnumValue);
    credit.ItemType = static_cast<CommodityItemType>(1);
    EXPECT_EQ(WriteWire(credit).Error.Kind, WireErrorKind::UnknownEnumValue);
}

TEST(LedgerRecords, ACreditNamesItselfByQuantityAndItemType)
{
    struct Case {
        std::int32_t quantity;
        std::optional<std::string> plural;
        const char* expected;
    };
    // The plural is used for each quantity other than 1, zero and negatives included, but only
    // when it has text; an empty or absent plural falls back to the name, as in "5 Roll".
    for (const Case& c : {Case {0, "Rolls", "0 Rolls"}, Case {1, "Rolls", "1 Roll"}, Case {3, "Rolls", "3 Rolls"},
             Case {5, "", "5 Roll"}, Case {5, std::nullopt, "5 Roll"}, Case {-2, "Rolls", "-2 Rolls"}}) {
        CommodityCredit credit;
        credit.Quantity = c.quantity;
        credit.Name = "Roll";
        credit.PluralName = c.plural;
        EXPECT_EQ(credit.FormatName(), c.expected);
    }

    CommodityCredit credit;
    credit.Quantity = 2;
    credit.CommodityKey = "Stars";
    // The text form uses the commodity key, as no name is set here, and prints it unchanged after
    // the quantity. A giftable item puts "gifts of" between the two.
    EXPECT_EQ(credit.ToString(), "2 Stars");
    credit.ItemType = CommodityItemType::Giftable;
    EXPECT_EQ(credit.ToString(), "2 gifts of Stars");
}

} // namespace
} // namespace ruvo

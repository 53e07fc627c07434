// The shared ledger vocabularies: the library's and the game's ledger entry types, the standard
// sub-types and the reference types, checked row by row against the reviewed tables' rules.
#include "core/economy/DazuLedgerEntryType.h"
#include "core/economy/LedgerEntryType.h"
#include "core/economy/LedgerEntryTypeDto.h"
#include "core/economy/ReferenceType.h"
#include "core/economy/StandardTransactionSubTypes.h"
#include "core/wire/Serializers.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <typeinfo>

namespace ruvo {
namespace {

using namespace testing;
using Counts = std::map<std::string, int>;

// Entries without a transaction type are counted under "none", so the counts always add up to the
// size of the catalogue.
Counts CountByTransactionType(std::span<const LedgerEntryType::CatalogueEntry> catalogue)
{
    Counts counts;
    for (const auto& row : catalogue)
        ++counts[row.Entry->TessarinTransactionType.value_or("none")];
    return counts;
}

// Entries without a sub-type are left out, so these counts add up to less than the catalogue. A
// sub-type must have an internal value, since it is read without a check.
Counts CountBySubType(std::span<const LedgerEntryType::CatalogueEntry> catalogue)
{
    Counts counts;
    for (const auto& row : catalogue) {
        if (row.Entry->TessarinTransactionSubType)
            ++counts[*row.Entry->TessarinTransactionSubType->InternalValue];
    }
    return counts;
}

// Fixes the size and make-up of the library's catalogue. The counts by transaction type add up to
// its 141 entries, so adding, removing or reclassifying an entry means changing the numbers here
// too.
TEST(LedgerCatalogues, TheLibraryCatalogueHasItsEntriesByTransactionTypeAndLegacyOrder)
{
    const auto catalogue = LedgerEntryType::Catalogue();
    ASSERT_EQ(catalogue.size(), 141U);
    EXPECT_EQ(CountByTransactionType(catalogue),
        (Counts {
            {"none", 27}, {"buy", 9}, {"earn", 51}, {"consume", 27}, {"incentive", 12}, {"gift", 14}, {"convert", 1}}));
    // Only 7 of the 141 entries have a sub-type.
    EXPECT_EQ(
        CountBySubType(catalogue), (Counts {{"EntryCost", 3}, {"LevelReward", 2}, {"InGameUse", 1}, {"Refund", 1}}));

    // Legacy values rise in declaration order, and every numbered entry precedes the unnumbered ones
    // but for the two achievements that sit among them.
    std::int32_t previous = -1;
    // Starts false and turns true at the first entry without a legacy value that is not one of the
    // two exceptions. From then on a numbered entry fails the test.
    bool unnumberedSeen = false;
    std::set<std::string> names;
    for (const auto& row : catalogue) {
        SCOPED_TRACE(std::string(row.Name));
        EXPECT_TRUE(names.insert(std::string(row.Name)).second) << "names are unique";
        // The typeid of a polymorphic object gives its real class, so a derived entry behind the
        // base pointer would be noticed.
        EXPECT_EQ(typeid(*row.Entry), typeid(LedgerEntryType));
        EXPECT_TRUE(row.Entry->InternalValue);
        if (row.Entry->LegacyValue) {
            // Strictly greater also rules out a number used twice. The start value of -1 lets the
            // first entry pass with its legacy value 0.
            EXPECT_GT(*row.Entry->LegacyValue, previous);
            EXPECT_FALSE(unnumberedSeen);
            previous = *row.Entry->LegacyValue;
        } else if (row.Name != "EventAchievement" && row.Name != "OnboardingEndGameReward") {
            unnumberedSeen = true;
        }
    }
    EXPECT_EQ(previous, 402) << "EndGameReward is the last numbered entry";
    EXPECT_EQ(catalogue.front().Name, "Unknown");
}

// Does the same for the game's 79 entries and also checks the class of each one. The class matters
// on the wire, where a field of the library type refuses derived entries.
TEST(LedgerCatalogues, TheGamesCatalogueIsItsOwnClassButForFourPlainEntries)
{
    const auto catalogue = DazuLedgerEntryType::Catalogue();
    ASSERT_EQ(catalogue.size(), 79U);
    EXPECT_EQ(CountByTransactionType(catalogue),
        (Counts {
            {"earn", 34}, {"buy", 5}, {"gift", 3}, {"consume", 33}, {"convert", 2}, {"incentive", 1}, {"none", 1}}));
    EXPECT_EQ(CountBySubType(catalogue),
        (Counts {{"InGameUse", 12}, {"EntryCost", 8}, {"LevelReward", 5}, {"PlayReward", 4}, {"EndReward", 3},
            {"Refund", 2}}));
    // These four are built as plain library entries although they are listed in the game's
    // catalogue, so they alone can go where a library entry is expected.
    const std::set<std::string_view> plain {
        "CollectionEventSeasonPrize", "VanityGameboardTradeIn", "SocialInviteProgressReward", "FamilyBundleReward"};
    for (const auto& row : catalogue) {
        SCOPED_TRACE(std::string(row.Name));
        // The game's entries have no older numeric code, so only the library's catalogue has an
        // order of numbers to keep.
        EXPECT_FALSE(row.Entry->LegacyValue);
        EXPECT_EQ(typeid(*row.Entry) == typeid(LedgerEntryType), plain.contains(row.Name));
        EXPECT_EQ(typeid(*row.Entry) == typeid(DazuLedgerEntryType), !plain.contains(row.Name));
    }
}

// Samples entries from the three catalogues, among them some whose internal value differs from the
// accessor's name, such as PvPWageringRefund with "WagerRejected" and SurvivorBuybackEntry with
// "buyback". The internal value is the one that is sent and compared, so renaming an accessor must
// not change it.
TEST(LedgerCatalogues, RowsCarryTheirValuesAndShareTheirSubTypeInstances)
{
    // Holds the entry by reference and the sub-type by address, so the loop checks the catalogue's
    // own objects and not copies of them.
    struct Row {
        const LedgerEntryType& entry;
        const char* internal;
        std::optional<std::string> type;
        std::optional<std::int32_t> legacy;
        const LedgerEntryType* sub;
    };
    const Row rows[] = {
        {LedgerEntryType::Unknown(), "Unknown", std::nullopt, 0, nullptr},
        {LedgerEntryType::V1DebitBonusRolls(), "V1DebitBonusRolls", "consume", 16, &LedgerEntryType::InGameUse()},
        {LedgerEntryType::PvPWageringRefund(), "WagerRejected", "earn", std::nullopt, nullptr},
        {LedgerEntryType::CampaignEntryCostRefund(), "CampaignEntryCostRefund", "gift", std::nullopt,
            &StandardTransactionSubTypes::Refund()},
        {LedgerEntryType::DmsSeasonPrize(), "DmsSeasonPrize", std::nullopt, std::nullopt, nullptr},
        {LedgerEntryType::EndGameReward(), "EndGameReward", "earn", 402, nullptr},
        {LedgerEntryType::RosterRefund(), "RosterRefund", "convert", std::nullopt, nullptr},
        {DazuLedgerEntryType::FamilyGamesPlayReward(), "post_game_win_lost", "earn", std::nullopt,
            &StandardTransactionSubTypes::PlayReward()},
        {DazuLedgerEntryType::VictoryRushInGameUse(), "VictoryRushInGameUse", "consume", std::nullopt,
            &StandardTransactionSubTypes::InGameUse()},
        {DazuLedgerEntryType::SurvivorBuybackEntry(), "buyback", "consume", std::nullopt,
            &StandardTransactionSubTypes::EntryCost()},
        {DazuLedgerEntryType::CollectionEventSeasonPrize(), "CollectionEventSeasonPrize", std::nullopt, std::nullopt,
            nullptr},
        {StandardTransactionSubTypes::EntryCost(), "EntryCost", "consume", std::nullopt, nullptr},
        {StandardTransactionSubTypes::Refund(), "Refund", "gift", std::nullopt, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.internal);
        EXPECT_EQ(row.entry.InternalValue, row.internal);
        EXPECT_EQ(row.entry.TessarinTransactionType, row.type);
        EXPECT_EQ(row.entry.LegacyValue, row.legacy);
        // Compares addresses on purpose. Comparing the entries would only compare internal values
        // and would accept a separate copy of the sub-type.
        EXPECT_EQ(row.entry.TessarinTransactionSubType.get(), row.sub) << "the sub-type is the catalogue's instance";
    }
    // Two accessors lead to one object, so the sub-type of V1DebitBonusRolls is the same instance
    // under either name.
    EXPECT_EQ(&StandardTransactionSubTypes::InGameUse(), &LedgerEntryType::InGameUse());
    EXPECT_EQ(StandardTransactionSubTypes::Catalogue().size(), 5U);
}

// Shows how little equality looks at: entries that differ in sub-type, class, transaction type or
// legacy value still count as equal when their internal values match. A hashed set or map would
// therefore keep only one of them.
TEST(LedgerCatalogues, EntriesAreEqualAndHashAlikeByInternalValueAlone)
{
    const auto& harvest = DazuLedgerEntryType::TournamentXHarvestFertilizer();
    const auto& rush = DazuLedgerEntryType::VictoryRushHarvestFertilizer();
    // This compares the shared pointers, so it says that the two entries refer to different
    // sub-type objects. The next line finds the entries equal all the same.
    EXPECT_NE(harvest.TessarinTransactionSubType, rush.TessarinTransactionSubType);
    EXPECT_EQ(harvest, rush);
    EXPECT_EQ(std::hash<LedgerEntryType> {}(harvest), std::hash<LedgerEntryType> {}(rush));
    // One entry belongs to the library and the other to the game, yet both have the same internal
    // value.
    EXPECT_EQ(LedgerEntryType::InGameUse(), DazuLedgerEntryType::FamilyGamesInGameUse());
    EXPECT_NE(LedgerEntryType::InGameUse(), LedgerEntryType::InGameBonus());

    LedgerEntryType none;
    LedgerEntryType other(std::nullopt, "earn", 3, nullptr);
    EXPECT_EQ(none.Hash(), static_cast<std::size_t>(-1));
    // The second entry has type "earn" and legacy value 3, but neither has an internal value, and
    // two absent values are equal.
    EXPECT_EQ(none, other);
    // An absent internal value is not the same as the entry named "Unknown".
    EXPECT_NE(none, LedgerEntryType::Unknown());
}

// Follows an entry out of the catalogue in two ways: converted to the credit form, and written to
// bytes and read back as an entry. In both cases the sub-type goes along as a nested record.
TEST(LedgerCatalogues, AnEntryConvertsToItsCreditFormAndReadsBackEqualToItsInstance)
{
    auto dto = LedgerEntryTypeDto::From(&LedgerEntryType::CampaignEntryCost());
    ASSERT_TRUE(dto);
    EXPECT_EQ(dto->InternalValue, "CampaignEntryCost");
    EXPECT_EQ(dto->TessarinTransactionType, "consume");
    EXPECT_FALSE(dto->LegacyValue);
    ASSERT_TRUE(dto->TessarinTransactionSubType);
    EXPECT_EQ(dto->TessarinTransactionSubType->InternalValue, "EntryCost");
    EXPECT_EQ(dto->TessarinTransactionSubType->TessarinTransactionType, "consume");
    EXPECT_FALSE(dto->TessarinTransactionSubType->TessarinTransactionSubType);
    // No entry gives no credit form, so a caller can pass an optional entry straight through.
    EXPECT_EQ(LedgerEntryTypeDto::From(nullptr), nullptr);

    // Unknown on the wire: its name and legacy value 0, nothing else.
    const Bytes unknown = Hex("0A 07 55 6E 6B 6E 6F 77 6E 18 00");
    // Field 3 is written as 18 00 because the legacy value is set, even though it is 0. The absent
    // type and sub-type leave no bytes.
    EXPECT_EQ(BytesOf(LedgerEntryType::Unknown()), unknown);
    // The credit form must give the same bytes, so its field numbers have to stay in step with
    // those of the entry.
    EXPECT_EQ(BytesOf(*LedgerEntryTypeDto::From(&LedgerEntryType::Unknown())), unknown);

    auto read = ValueOf<LedgerEntryType>(BytesOf(LedgerEntryType::CampaignEntryCost()));
    EXPECT_EQ(typeid(read), typeid(LedgerEntryType));
    EXPECT_EQ(read, LedgerEntryType::CampaignEntryCost());
    ASSERT_TRUE(read.TessarinTransactionSubType);
    // Reading builds a new object for the sub-type instead of looking it up, so code that compares
    // addresses with a catalogue instance does not work on entries that were read.
    EXPECT_NE(read.TessarinTransactionSubType.get(), &StandardTransactionSubTypes::EntryCost())
        << "a plain entry, not the catalogue's";
    // Dereferenced, the comparison goes by internal value again, and there the read sub-type
    // matches the catalogue's.
    EXPECT_EQ(*read.TessarinTransactionSubType, StandardTransactionSubTypes::EntryCost());
}

// The legacy value of a reference type is its position in the catalogue, but only for the first
// 21. Inserting a row among them would shift the numbers after it, so new ones belong behind them.
TEST(LedgerCatalogues, ReferenceTypesNumberTheirFirstTwentyOneAndNameThemselves)
{
    const auto catalogue = ReferenceType::Catalogue();
    ASSERT_EQ(catalogue.size(), 41U);
    int withClass = 0;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const auto& row = catalogue[i];
        SCOPED_TRACE(std::string(row.Name));
        EXPECT_EQ(row.Entry->InternalValue, std::string(row.Name));
        // Index 20 expects the number 20 and index 21 expects none.
        EXPECT_EQ(
            row.Entry->LegacyValue, i < 21 ? std::optional<std::int32_t>(static_cast<std::int32_t>(i)) : std::nullopt);
        // Counts the entries that have a reference class; the other 30 of the 41 leave it absent.
        withClass += row.Entry->TessarinReferenceType ? 1 : 0;
    }
    EXPECT_EQ(withClass, 11);
    EXPECT_EQ(catalogue[20].Name, "TournamentSeason");
    EXPECT_EQ(ReferenceType::Game().TessarinReferenceType, "pvp");
    EXPECT_EQ(ReferenceType::Game().LegacyValue, 0);
    EXPECT_FALSE(ReferenceType::LevelUp().TessarinReferenceType || ReferenceType::LevelUp().LegacyValue);
    EXPECT_EQ(ReferenceType::PurchaseId().TessarinReferenceType, "store");
    EXPECT_EQ(ReferenceType::StoreListingName().TessarinReferenceType, "store");
    // The accessor and the catalogue row must lead to the same object, so addresses can stand for
    // entries within the catalogue.
    EXPECT_EQ(&ReferenceType::Game(), catalogue.front().Entry.get()) << "one instance per name";
}

} // namespace
} // namespace ruvo

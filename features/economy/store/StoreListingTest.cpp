/*
 * Pins down how StoreListing is built from a listing DTO and what its derived values are, then how
 * StoreListingComparer and the scratcher predicates judge finished listings. Inputs come from the
 * shared Listing, Item and Adjustment helpers, and SetUp loads a small commodity manifest because
 * cost and quantity depend on a commodity's category. Case tables carry a name or value into the
 * failure text, so a broken row can be told from its neighbours.
 */
#include "features/economy/store/StoreListing.h"

#include "features/economy/EconomyTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ruvo::ui {
namespace {

using namespace economytest;

class StoreListingTest : public EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        Load({{"USP", "RealMoney", std::nullopt, std::nullopt, true}, {"DiamondDazu", "Diamonds"},
            {"BonusRoll", "BonusRolls"}, {"Scratcher.MegaScratcher", "Scratchers"},
            {"Scratcher.SuperScratcher", "Scratchers"}});
    }
    void TearDown() override
    {
        // LocalizedPrice is a static hook, so a lambda left in it would still price listings in
        // whichever test runs next.
        StoreListingComparer::LocalizedPrice = nullptr;
        EconomyFixture::TearDown();
    }
};

TEST_F(StoreListingTest, OnlyRealMoneyListingsThatCreditSomethingHaveACostPerBonusRoll)
{
    struct Case {
        const char* name;
        StoreListingSkuDto dto;
        std::optional<float> cost;
    };
    StoreListingSkuDto noCreditItems = Listing("sku.none", "USP", 499, {});
    // The expected cost is the debit over the credited amount: 499 for 100 rolls is 4.99. The
    // in-game row credits the same 100 rolls but debits Diamonds, so its missing cost comes from
    // the currency's category and not from the credit.
    const Case cases[] = {
        {"real money", Listing("sku.a", "USP", 499, {Item("BonusRoll", 100)}), 4.99F},
        {"in-game currency", Listing("sku.b", "DiamondDazu", 50, {Item("BonusRoll", 100)}), std::nullopt},
        // A zero credit would make the cost unbounded and the percent bonus of every other listing zero.
        {"zero credit", Listing("sku.c", "USP", 499, {Item("BonusRoll", 0)}), std::nullopt},
        {"free of zero price, zero credit", Listing("sku.d", "USP", 0, {Item("BonusRoll", 0)}), std::nullopt},
        {"no credit line item", noCreditItems, std::nullopt},
        {"currency not in the manifest", Listing("sku.e", "Unknown", 499, {Item("BonusRoll", 10)}), std::nullopt},
    };
    for (const auto& c : cases) {
        const StoreListing listing(c.dto);
        // Asserted rather than expected: if the cost were missing where one is due, the
        // dereference below would read an empty optional.
        ASSERT_EQ(listing.CostPerBonusRoll().has_value(), c.cost.has_value()) << c.name;
        if (c.cost) {
            EXPECT_FLOAT_EQ(*listing.CostPerBonusRoll(), *c.cost) << c.name;
        }
        EXPECT_FALSE(listing.IsBestValue) << c.name;
        EXPECT_EQ(listing.PercentBonus, 0.0F) << c.name;
    }
    EXPECT_FALSE(StoreListing().CostPerBonusRoll().has_value());
}

TEST_F(StoreListingTest, ConstructionSharesTheShownPartsAndLeavesTheCarriedOnesAtTheirDefaults)
{
    auto dto = Listing("sku.a", "USP", 499, {Item("BonusRoll", 100)});
    dto.PurchaseLimitPerCustomer = 2;
    dto.DisplayDetails.emplace();
    (*dto.DisplayDetails)["IsSale"] = "true";
    dto.OriginalListing = std::make_shared<StoreListingSkuDto>();
    dto.SecondaryListing = std::make_shared<StoreListingSkuDto>();
    dto.Signature = "signed";
    dto.IsOriginalReplacement = true;
    (*dto.ExtraCredit)["x"] = Adjustment({});

    const StoreListing listing(dto);
    // These are shared pointers, so equality means the very same object and not an equal copy;
    // changing the DTO's credit in place would show through the listing.
    EXPECT_EQ(listing.Credit, dto.Credit);
    EXPECT_EQ(listing.Debit, dto.Debit);
    EXPECT_EQ(listing.OriginalListing, dto.OriginalListing);
    EXPECT_EQ(listing.DisplayDetails, dto.DisplayDetails);
    EXPECT_EQ(listing.PurchaseLimitPerCustomer, 2);
    EXPECT_EQ(listing.Name, "sku.a.listing");
    // The DTO above has all of these filled in, so the null, the unset signature and the false
    // flag show that construction passes them over. ExtraCredit is present but empty: the x entry
    // stays behind.
    EXPECT_EQ(listing.SecondaryListing, nullptr);
    EXPECT_FALSE(listing.Signature.has_value());
    EXPECT_FALSE(listing.IsOriginalReplacement);
    ASSERT_TRUE(listing.ExtraCredit.has_value());
    EXPECT_TRUE(listing.ExtraCredit->empty());
    ASSERT_NE(listing.FirstDebitCommodity(), nullptr);
    EXPECT_EQ(listing.FirstDebitCommodity()->Key, "USP");
    EXPECT_EQ(listing.FirstCreditCommodity()->Key, "BonusRoll");
    EXPECT_EQ(listing.ToString(),
        "[StoreListing: PercentBonus=0, FirstDebitCommodity=USP, FirstCreditCommodity=BonusRoll, "
        "CostPerBonusRoll=4.99]");
}

TEST_F(StoreListingTest, QuantitySumsTheScratchersOnlyWhenTheFirstCreditIsOne)
{
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<LineItemAdjustmentDto>> credit;
        std::int32_t quantity;
    };
    // The first row adds 5 and 3 and passes over the 2 between them, giving 8. In the second the
    // first credit is no scratcher, so its own 2 is the answer. The unlisted key has no category,
    // which leaves 5 rather than 9, and no credit at all counts as 1.
    const Case cases[] = {
        {"scratchers around another category",
            {Item("Scratcher.MegaScratcher", 5), Item("BonusRoll", 2), Item("Scratcher.SuperScratcher", 3)}, 8},
        {"another category first",
            {Item("BonusRoll", 2), Item("Scratcher.MegaScratcher", 5), Item("Scratcher.SuperScratcher", 3)}, 2},
        {"a credited key the manifest lacks is no scratcher",
            {Item("Scratcher.MegaScratcher", 5), Item("Scratcher.Unlisted", 4)}, 5},
        {"no credit line item", {}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoreListing(Listing("sku", "USP", 99, c.credit)).Quantity(), c.quantity) << c.name;

    StoreListingSkuDto withoutCredit = Listing("sku", "USP", 99, {});
    withoutCredit.Credit = nullptr;
    EXPECT_EQ(StoreListing(withoutCredit).Quantity(), 1);

    const StoreListing listing(Listing("sku", "USP", 99, {Item("BonusRoll", 7)}));
    // The listing was built while the service existed, yet Quantity gives 0 once it is gone: the
    // category is looked up at the call, and 0 tells this state from the 1 of an empty credit.
    CommonServiceFactory::Unregister<GameCommodityService>();
    EXPECT_EQ(listing.Quantity(), 0);
}

TEST_F(StoreListingTest, ThePopupFlagIsABooleanTextInAnyCaseAndSpacing)
{
    struct Case {
        std::optional<std::optional<std::string>> entry; // none: no entry at all
        bool visible;
    };
    // The explicit inner optional keeps two rows apart: one stores an entry whose text is null,
    // while the last leaves the outer optional empty and stores no entry. Both must read as not
    // visible.
    const Case cases[] = {
        {std::optional<std::string>(" TRUE "), true},
        {std::optional<std::string>("True"), true},
        {std::optional<std::string>("false"), false},
        {std::optional<std::string>("yes"), false},
        {std::optional<std::string>(""), false},
        {std::optional<std::string>(std::nullopt), false},
        {std::nullopt, false},
    };
    for (const auto& c : cases) {
        auto dto = Listing("sku", "USP", 99, {Item("BonusRoll", 1)});
        dto.DisplayDetails.emplace();
        if (c.entry)
            (*dto.DisplayDetails)["ShowOnPopUp"] = *c.entry;
        EXPECT_EQ(StoreListing(dto).IsVisibleInPopupStore(), c.visible)
            << c.entry.value_or("<none>").value_or("<null>");
    }
    EXPECT_FALSE(StoreListing(Listing("sku", "USP", 99, {})).IsVisibleInPopupStore());
}

TEST_F(StoreListingTest, TheComparerKeepsAnItemWhoseShownValuesAreUnchanged)
{
    StoreListingComparer comparer;
    const auto dto = Listing("sku.a", "USP", 499, {Item("BonusRoll", 100)});
    const auto a = std::make_shared<StoreListing>(dto);
    const auto b = std::make_shared<StoreListing>(dto);
    const auto boxed = [](std::shared_ptr<StoreListing> listing) { return engine::Value::Boxed(std::move(listing)); };
    StoreListingComparer::LocalizedPrice
        = [](const StoreListingSkuDto&) { return std::optional<std::string>("€4,99"); };

    EXPECT_TRUE(comparer.Equals(boxed(a), boxed(b)));
    EXPECT_EQ(comparer.GetHashCode(boxed(a)), comparer.GetHashCode(boxed(b)));
    EXPECT_TRUE(comparer.Equals(engine::Value(), engine::Value()));
    EXPECT_FALSE(comparer.Equals(boxed(a), engine::Value()));
    EXPECT_FALSE(comparer.Equals(engine::Value(std::string("sku.a")), boxed(a)));
    EXPECT_TRUE(comparer.Equals(engine::Value(7), engine::Value()));

    // Builds a fresh listing equal to a, applies one change and reports whether the comparer
    // notices. Each expectation therefore tests a single field: 101 for 100, an added line, or
    // another key with the same amount.
    const auto changed = [&](auto change) {
        auto other = std::make_shared<StoreListing>(Listing("sku.a", "USP", 499, {Item("BonusRoll", 100)}));
        change(*other);
        return !comparer.Equals(boxed(a), boxed(other));
    };
    EXPECT_TRUE(changed([](StoreListing& l) { l.PercentBonus = 0.5F; }));
    EXPECT_TRUE(changed([](StoreListing& l) { l.Name = "other"; }));
    EXPECT_TRUE(changed([](StoreListing& l) { l.Credit = Adjustment({Item("BonusRoll", 101)}); }));
    EXPECT_TRUE(changed([](StoreListing& l) { l.Credit = Adjustment({Item("BonusRoll", 100), Item("Stars", 1)}); }));
    EXPECT_TRUE(changed([](StoreListing& l) { l.Credit = Adjustment({Item("DiamondDazu", 100)}); }));
    // The price shown is the store's text: another debit amount is the same item while the store names the price.
    EXPECT_FALSE(changed([](StoreListing& l) { l.Debit = Adjustment({Item("USP", 999)}); }));
    // Now the text is made from the debit, 499 against 999, so the change that went unnoticed
    // above counts as a different item.
    StoreListingComparer::LocalizedPrice = [](const StoreListingSkuDto& listing) {
        return std::optional<std::string>("$" + std::to_string(listing.Debit->Adjustments->front()->Quantity.Value()));
    };
    EXPECT_TRUE(changed([](StoreListing& l) { l.Debit = Adjustment({Item("USP", 999)}); }));
}

TEST_F(StoreListingTest, ScratcherPredicatesMatchCreditKeysExactly)
{
    const StoreListing noAds(Listing("sku", "USP", 99, {Item("NoAds", 1)}));
    EXPECT_TRUE(StoreListingExtensions::ContainsCommonScratchersOrNoAds(noAds));
    EXPECT_FALSE(StoreListingExtensions::ContainsCommonScratchers(noAds));
    EXPECT_EQ(StoreListingExtensions::GetScratcherAdjustment(noAds), nullptr);

    // The lower-case key stands before the correctly spelled one. GetScratcherAdjustment has to
    // pass over it and the bonus rolls and return the third line, which a comparison ignoring case
    // would not do.
    const StoreListing mixed(Listing("sku", "USP", 99,
        {Item("BonusRoll", 3), Item("scratcher.megascratcher", 1), Item("Scratcher.MegaScratcher", 2),
            Item("Scratcher.REZ-Scratcher", 1)}));
    EXPECT_TRUE(StoreListingExtensions::ContainsMegaScratchers(mixed));
    EXPECT_TRUE(StoreListingExtensions::ContainsREZScratchers(mixed));
    EXPECT_FALSE(StoreListingExtensions::ContainsSuperScratchers(mixed));
    EXPECT_FALSE(StoreListingExtensions::ContainsCommonScratchersOrNoAds(mixed));
    const auto first = StoreListingExtensions::GetScratcherAdjustment(mixed);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CommodityKey, "Scratcher.MegaScratcher");

    StoreListingSkuDto withoutCredit = Listing("sku", "USP", 99, {});
    // A null credit, not just an empty one, has to answer false without being dereferenced.
    withoutCredit.Credit = nullptr;
    EXPECT_FALSE(StoreListingExtensions::ContainsMegaScratchers(StoreListing(withoutCredit)));
}

} // namespace
} // namespace ruvo::ui

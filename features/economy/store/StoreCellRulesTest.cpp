/*
 * Exercises the cell rules on listings built in memory, mostly through tables of named cases whose
 * name is printed when a check fails. The discount, colour and gift tests run several related
 * rules on the same input, so they also check that the rules agree with one another. Pools stands
 * in for the family service and answers from a map that the gift tests fill. Further tests cover
 * flag parsing, the first and last marks of credit elements and the copy made when a commodity is
 * removed.
 */
#include "features/economy/store/StoreCellRules.h"

#include "features/economy/store/StoreScreenTestSupport.h"
#include "features/families/IFamilyBundleRewards.h"
#include "ui/theming/ColorUtils.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace storetest;
using StoreCellRules::ColorMap;

// Expected colours go through the same parser as the code under test, so the checks show which
// colour was chosen and not how hex digits are read.
engine::Color Hex(const char* text)
{
    return ColorUtils::HexToColor(std::string_view(text));
}

// The gift itself always has quantity 1. What varies is the number available, which is what
// NumberOfFamilyGifts adds up.
std::shared_ptr<GiftPoolItemDto> Slot(std::string key, std::int32_t available)
{
    auto slot = std::make_shared<GiftPoolItemDto>();
    slot->Gift = Item(std::move(key), 1);
    slot->QuantityAvailable = available;
    return slot;
}

// Gift pools by commodity key, each with its slots.
class Pools final : public IFamiliesManager {
public:
    std::shared_ptr<ClubGiftPoolDto> GetClubGiftPoolDto(const std::string& key) const override
    {
        const auto found = Slots.find(key);
        // Null for an unknown key is what makes the rules treat a commodity as an ordinary credit.
        if (found == Slots.end())
            return nullptr;
        // Builds a new pool on each call, so the rules cannot rely on getting the same object
        // twice. The slots inside are shared with the map.
        auto pool = std::make_shared<ClubGiftPoolDto>();
        pool->CommodityKey = key;
        pool->GiftPool = found->second;
        return pool;
    }
    std::map<std::string, std::vector<std::shared_ptr<GiftPoolItemDto>>> Slots;
};

class StoreCellRulesTest : public StoreScreenFixture { };

// ---- stamps and discounts

TEST_F(StoreCellRulesTest, TheSaleStampAndDiscountFollowTheBannerTextTheSaleFlagAndTheOriginalPrice)
{
    struct Case {
        const char* Name;
        std::int32_t Price;
        // An empty optional means that no original listing is attached at all, while 0 attaches
        // one that costs nothing. The rule handles the two in different places, and both must give
        // 0.
        std::optional<std::int32_t> Original;
        bool IsSale;
        Details Shown;
        float Discount;
        std::string Stamp;
    };
    // In the dearer case 599 * 100 / 499 is about 120.04, which rounds up to 121 and gives -21.
    // The discount is returned as it is, yet the stamp stays empty because it needs a value above
    // 0.
    const std::vector<Case> cases = {
        {"299 against 499", 299, 499, true, {}, 40, "40% Off!"},
        {"the server's banner text wins", 299, 499, true, {{"BannerText", "Hot!"}}, 40, "Hot!"},
        {"not a sale: no discount, no stamp", 299, 499, false, {}, 0, ""},
        {"a banner text shows without a sale", 299, 499, false, {{"BannerText", "New"}}, 0, "New"},
        {"no original", 299, std::nullopt, true, {}, 0, ""},
        {"an original that cost nothing saves nothing", 299, 0, true, {}, 0, ""},
        {"dearer than the original", 599, 499, true, {}, -21, ""},
    };
    for (const auto& c : cases) {
        auto listing = Sku("sale", "USD", c.Price, {Item("BonusRoll", 5)}, "sale", c.Shown);
        if (c.Original)
            listing->OriginalListing = Sku("full", "USD", *c.Original, {Item("BonusRoll", 5)}, "full");
        // The computed discount is passed on to StampText, so the table covers the chain from
        // price to text.
        const float discount = StoreCellRules::SaleDiscountedValue(*listing, c.IsSale);
        EXPECT_EQ(discount, c.Discount) << c.Name;
        EXPECT_EQ(StoreCellRules::StampText(listing->DisplayDetails, c.IsSale, discount), c.Stamp) << c.Name;
    }
}

TEST_F(StoreCellRulesTest, FlagsReadTrueAndFalseInAnyCaseAndEverythingElseAsFalse)
{
    // "d" is a key that is present without a value, unlike "missing", which is not there at all.
    // "e" shows that blanks around the word do not stop it from being read.
    const Details details {{"a", "TRUE"}, {"b", "false"}, {"c", "yes"}, {"d", std::nullopt}, {"e", " true "}};
    const DisplayDetails::Map map = details;
    EXPECT_TRUE(StoreCellRules::Flag(map, "a"));
    EXPECT_FALSE(StoreCellRules::Flag(map, "b"));
    EXPECT_FALSE(StoreCellRules::Flag(map, "c"));
    EXPECT_FALSE(StoreCellRules::Flag(map, "d"));
    EXPECT_TRUE(StoreCellRules::Flag(map, "e"));
    EXPECT_FALSE(StoreCellRules::Flag(map, "missing"));
    EXPECT_FALSE(StoreCellRules::Flag(std::nullopt, "a"));
}

// ---- colours

TEST_F(StoreCellRulesTest, ColoursTakeTheServersCheckedValuesElseTheStylingDefaultsWithTheirWarnings)
{
    struct Case {
        const char* Name;
        Details Shown;
        bool IsBundle;
        engine::Color Header;
        ColorMap Panel;
        ColorMap Border;
        ColorMap Timer;
        std::vector<std::string> Warnings;
    };
    // The stop names are spelled out here instead of taken from the constants, so a change to
    // either constant would make these cases fail.
    const auto gradient = [](const char* top, const char* bottom) {
        return ColorMap {{"ColorTop", Hex(top)}, {"ColorBottom", Hex(bottom)}};
    };
    // Fills in the gradients expected when the server sends no colours. The timer expectation is
    // white because the coded styling has no timer entries.
    const auto defaults = [&](const char* name, bool bundle, engine::Color header, Details shown = {}) {
        return Case {name, std::move(shown), bundle, header, gradient("#eec9a1", "#eec9a1"),
            gradient("#fdeec8", "#fdeec8"), gradient("#ffffff", "#ffffff"), {}};
    };
    // "202020" is accepted without its hash sign, while "#12345", "zz", "blue" and "#1" are
    // refused. In the last case "BorderColorTwo" is valid but must not appear in the result, and
    // it adds no warning because a refused first stop ends the reading.
    std::vector<Case> cases = {
        defaults("no details: the defaults, the countdown backing white", false, Hex("#507dc8")),
        defaults("a bundle's header", true, Hex("#ffb917")),
        {"every colour sent",
            {{"HeaderColor", "#112233"}, {"PanelBackingColorOne", "#101010"}, {"PanelBackingColorTwo", "202020"},
                {"BorderColor", "#303030"}, {"BorderColorTwo", "#404040"}, {"TimerBackingColorOne", "#505050"},
                {"TimerBackingColorTwo", "#606060"}},
            false, Hex("#112233"), gradient("#101010", "#202020"), gradient("#303030", "#404040"),
            gradient("#505050", "#606060"), {}},
        {"a first stop alone gives both",
            {{"PanelBackingColorOne", "#101010"}, {"BorderColor", "#303030"}, {"TimerBackingColorOne", "#505050"}},
            false, Hex("#507dc8"), gradient("#101010", "#101010"), gradient("#303030", "#303030"),
            gradient("#505050", "#505050"), {}},
        {"a second stop alone is ignored", {{"PanelBackingColorTwo", "#202020"}, {"BorderColorTwo", "#404040"}}, false,
            Hex("#507dc8"), gradient("#eec9a1", "#eec9a1"), gradient("#fdeec8", "#fdeec8"),
            gradient("#ffffff", "#ffffff"), {}},
        {"five hex digits", {{"HeaderColor", "#12345"}}, true, Hex("#ffb917"), gradient("#eec9a1", "#eec9a1"),
            gradient("#fdeec8", "#fdeec8"), gradient("#ffffff", "#ffffff"),
            {"HeaderColor not valid, fallback to default value. Reason: "}},
        {"an invalid second stop keeps the first",
            {{"PanelBackingColorOne", "#101010"}, {"PanelBackingColorTwo", "zz"}}, false, Hex("#507dc8"),
            gradient("#101010", "#101010"), gradient("#fdeec8", "#fdeec8"), gradient("#ffffff", "#ffffff"),
            {"PanelBackingColorTwo not valid, fallback to PanelBackingColorOne value. Reason: "}},
        {"an invalid first stop falls back for both",
            {{"BorderColor", "blue"}, {"BorderColorTwo", "#404040"}, {"TimerBackingColorOne", "#1"}}, false,
            Hex("#507dc8"), gradient("#eec9a1", "#eec9a1"), gradient("#fdeec8", "#fdeec8"),
            gradient("#ffffff", "#ffffff"),
            {"BorderColor not valid, fallback to default values for both BorderColor and BorderColorTwo. Reason: ",
                "TimerBackingColorOne not valid, fallback to default values for both TimerBackingColorOne and "
                "TimerBackingColorTwo. Reason: "}},
    };
    const auto styling = StoreCellRules::ListingStyling();
    for (const auto& c : cases) {
        // One list collects the warnings of all four calls, so the expected texts must follow the
        // call order: header, panel, border, timer.
        std::vector<std::string> warnings;
        const auto warn = [&warnings](const std::string& warning) { warnings.push_back(warning); };
        // A case without colours passes an absent map and not an empty one, so the rules are also
        // run with no display details at all.
        const DisplayDetails::Map details = c.Shown.empty() ? DisplayDetails::Map() : DisplayDetails::Map(c.Shown);
        EXPECT_EQ(StoreCellRules::HeaderColor(details, c.IsBundle, styling, warn), c.Header) << c.Name;
        EXPECT_EQ(StoreCellRules::PanelGradient(details, styling, warn), c.Panel) << c.Name;
        EXPECT_EQ(StoreCellRules::BorderGradient(details, styling, warn), c.Border) << c.Name;
        EXPECT_EQ(StoreCellRules::TimerGradient(details, styling, warn), c.Timer) << c.Name;
        // Must be an ASSERT: the loop below indexes the expected list by the size of the actual
        // one and would run past its end if the two differed.
        ASSERT_EQ(warnings.size(), c.Warnings.size()) << c.Name;
        // Compares the start of the message and requires something after it. This proves that a
        // reason was appended without fixing the checker's wording.
        for (std::size_t i = 0; i < warnings.size(); ++i)
            EXPECT_TRUE(warnings[i].starts_with(c.Warnings[i]) && warnings[i].size() > c.Warnings[i].size())
                << c.Name << ": " << warnings[i];
    }
    EXPECT_EQ(StoreCellRules::Stop({}, "ColorBottom"), (engine::Color {0, 0, 0, 0}));
}

// ---- credits and family gifts

TEST_F(StoreCellRulesTest, CreditElementsSkipFamilyGiftsAndMarkTheFirstShownAndTheLastOfTheWholeList)
{
    Pools pools;
    pools.Slots["ClubGiftPool.Winter"] = {Slot("BonusRoll", 3)};
    // The same gift commodity stands at both ends, so the first shown credit is not the first line
    // and the last shown one is not the last line.
    const auto listing = Sku("bundle", "USD", 999,
        {Item("ClubGiftPool.Winter", 1), Item("BonusRoll", 50), Item("DiamondDazu", 20),
            Item("ClubGiftPool.Winter", 1)});
    // The components are exact binary fractions, so comparing them for equality is reliable.
    const engine::Color backing {0.5F, 0.25F, 0.125F, 1};
    const auto elements = StoreCellRules::CreditElements(listing.get(), &pools, backing);
    ASSERT_EQ(elements.size(), 2U);
    EXPECT_EQ(elements[0]->dtoData->CommodityKey, "BonusRoll");
    EXPECT_TRUE(elements[0]->isFirstInDisplay);
    EXPECT_FALSE(elements[1]->isFirstInDisplay);
    EXPECT_FALSE(elements[1]->isLastInDisplay) << "the last line of the list is a gift";
    EXPECT_EQ(elements[1]->backgroundColor, backing);
    // Without the family service nothing counts as a gift.
    const auto all = StoreCellRules::CreditElements(listing.get(), nullptr, backing);
    // With no family service all four lines become elements, and the closing gift line now carries
    // the last mark.
    ASSERT_EQ(all.size(), 4U);
    EXPECT_TRUE(all[3]->isLastInDisplay);
}

TEST_F(StoreCellRulesTest, FamilyGiftsListAllThatFitElseTheMostShownAndSayThatMoreExist)
{
    struct Case {
        const char* Name;
        int OtherLines;
        // Each inner list is one pool, and each number in it is the quantity available in one
        // slot.
        std::vector<std::vector<std::int32_t>> Pools;
        std::int32_t MaxGiftsToShow;
        std::size_t Listed;
        bool HasMore;
        std::string Number;
    };
    // For five other lines the maximum is 2 * (5 - 3) = 4, and five gifts still fit because one
    // extra is allowed. With pools of one and two gifts and a maximum of 1, more exist since 2 <
    // 3; the first pool gives one gift, the second adds one and stops, so two are listed. A gift
    // with nothing available is still listed, but the sum of 0 gives an empty number.
    const std::vector<Case> cases = {
        {"three other lines, two gifts: both", 3, {{2, 3}}, 1, 2, false, "5"},
        {"three other lines, three gifts: one and more", 3, {{2, 3, 4}}, 1, 1, true, "9"},
        {"five other lines: four per the default two", 5, {{1, 1, 1, 1, 1}}, 4, 5, false, "5"},
        {"a second pool adds one when the first filled the most", 3, {{1}, {1, 1}}, 1, 2, true, "3"},
        {"no gifts available", 1, {{0}}, 1, 1, false, ""},
    };
    for (const auto& c : cases) {
        Pools pools;
        std::vector<std::shared_ptr<LineItemAdjustmentDto>> lines;
        for (int i = 0; i < c.OtherLines; ++i)
            lines.push_back(Item("BonusRoll", 1 + i));
        // Each pool gets its own key and a credit line of its own, placed after the ordinary
        // lines. The rules count lines and not distinct commodities, so the repeated "BonusRoll"
        // lines count separately.
        for (std::size_t p = 0; p < c.Pools.size(); ++p) {
            const auto key = "ClubGiftPool." + std::to_string(p);
            for (const auto available : c.Pools[p])
                pools.Slots[key].push_back(Slot("DiamondDazu", available));
            lines.push_back(Item(key, 1));
        }
        const auto listing = Sku("family", "USD", 999, lines);
        // The counts are computed once and handed to both rules below, as those rules expect. The
        // last argument is the gifts per line used in the table's figures.
        const auto counts = StoreCellRules::CountFamilyGifts(*listing, pools, 2);
        EXPECT_EQ(counts.MaxGiftsToShow, c.MaxGiftsToShow) << c.Name;
        EXPECT_EQ(StoreCellRules::FamilyGifts(listing.get(), &pools, counts).size(), c.Listed) << c.Name;
        EXPECT_EQ(StoreCellRules::HasMoreGifts(listing.get(), counts), c.HasMore) << c.Name;
        EXPECT_EQ(StoreCellRules::NumberOfFamilyGifts(listing.get(), &pools), c.Number) << c.Name;
    }
    // Empty counts alone would give false, as 1 < 0 does not hold, so the true answer here comes
    // from the missing listing.
    EXPECT_TRUE(StoreCellRules::HasMoreGifts(nullptr, {})) << "without a listing";
}

TEST_F(StoreCellRulesTest, DroppingACommodityCopiesTheListingAndLeavesTheSharedCreditAsItWas)
{
    const auto wire = Sku("noads", "USD", 299, {Item("NoAds", 1), Item("BonusRoll", 5)}, "noads");
    // The store listing is built from the wire listing and shares its credit record, which is why
    // both are checked for changes at the end.
    StoreListing listing(*wire);
    // Set to a non-default value so that the check on the copy proves that client fields are
    // carried over as well.
    listing.IsBestValue = true;
    const auto copy = StoreCellRules::WithoutCreditsOf(listing, "NoAds");
    ASSERT_EQ(copy->Credit->Adjustments->size(), 1U);
    EXPECT_EQ(copy->Credit->Adjustments->front()->CommodityKey, "BonusRoll");
    EXPECT_TRUE(copy->IsBestValue);
    // Both sources must still have two lines. If the rule had edited the shared record instead of
    // a duplicate, these two checks would find one.
    EXPECT_EQ(listing.Credit->Adjustments->size(), 2U);
    EXPECT_EQ(wire->Credit->Adjustments->size(), 2U);
}

} // namespace
} // namespace ruvo::ui

/*
 * Pins down how rewards are ranked, classified, converted and matched to the cards they replace,
 * and how a key becomes a preview request or a configured importance. A test that depends on
 * categories calls LoadRewardManifest first; one leaves it out on purpose to show what still ranks
 * without it. The card collection goes into the shared service factory in the replacement test
 * alone, so it must be taken out again before another test runs.
 */
#include "features/rewards/RewardModelExtensions.h"

#include "core/progression/GrantedRewardDto.h"
#include "features/rewards/RewardComparer.h"
#include "features/rewards/RewardPreviewUtility.h"
#include "features/rewards/RewardsTestSupport.h"
#include "features/vanity/VanityEvents.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ruvo::ui {
namespace {

using namespace rewardstest;
using Ext = RewardModelExtensions;

class RewardModelExtensionsTest : public RewardsFixture {
protected:
    void TearDown() override
    {
        // The replacement test unregisters the collection itself at its end, but a failed ASSERT
        // leaves the test body early and would skip that. Unregistering here as well covers that
        // path, so this call also runs when nothing is registered.
        CommonServiceFactory::Unregister<IREZCollectionManager>();
        RewardsFixture::TearDown();
    }
};

struct DecimalPrize final : ICommodityDecimalReward {
    DecimalPrize(std::string key, Decimal quantity)
        : _key(std::move(key))
        , _quantity(quantity)
    { }
    const std::optional<std::string>& Key() const override { return _key; }
    Decimal Quantity() const override { return _quantity; }
    // Stored as an optional because Key() returns a reference to one; returning a plain string
    // member would bind the reference to a temporary.
    std::optional<std::string> _key;
    Decimal _quantity;
};

TEST_F(RewardModelExtensionsTest, RanksKeysByTheTableThenByTheirCategory)
{
    LoadRewardManifest();
    // The expected ranks are exact numbers, not just a relative order, so moving an entry in the
    // ranking table means changing its value here too.
    const std::vector<std::pair<std::optional<std::string>, int>> cases {
        {"DazuMasterCards", 2}, // the literal key ranks by the table
        {"DM.REZ.Card.Ace", 0}, // a single card ranks ahead of everything
        {"VanityGameboards.Beach", 1},
        {"VanityDazu.GachaTokn", 7}, // its own key wins over its category
        {"GachaTokens.Spring", 6}, // gacha tokens rank as the event gacha token
        {"BonusRoll", 10}, // by its category "BonusRolls"
        {"Stars", 18},
        {"EventCurrencyCrown", 19},
        {"Mystery", 100}, // no category
        {"NotInTheManifest", 100},
        {std::nullopt, 100},
    };
    for (const auto& [key, rank] : cases)
        EXPECT_EQ(Ext::SortOrder(key), rank) << key.value_or("<none>");

    // The event table first; the card category gets no rank of its own there.
    EXPECT_EQ(Ext::SortEventsOrder("Maze.Currency"), 1);
    // The same key ranks 7 in SortOrder: the event table has its own position for it, and that one
    // is asked first.
    EXPECT_EQ(Ext::SortEventsOrder("VanityDazu.GachaTokn"), 4);
    EXPECT_EQ(Ext::SortEventsOrder("GachaTokens.Spring"), 6);
    EXPECT_EQ(Ext::SortEventsOrder("BonusRoll"), 10);
    // SortOrder gives this key 0. Without the single-card rank it falls back to 2, the same rank
    // the cases above give to "DazuMasterCards".
    EXPECT_EQ(Ext::SortEventsOrder("DM.REZ.Card.Ace"), 2);
}

TEST_F(RewardModelExtensionsTest, BeforeTheManifestEveryKeyOutsideTheTableRanksLastAndNothingIsVanity)
{
    // LoadRewardManifest is deliberately not called. "BonusRoll" gets its 10 from its category, so
    // without a manifest it drops to 100, while "VanityGameboards" is itself a table key and keeps
    // rank 1.
    EXPECT_EQ(Ext::SortOrder("BonusRoll"), 100);
    EXPECT_EQ(Ext::SortOrder("VanityGameboards"), 1);
    EXPECT_FALSE(Ext::IsVanityItem(Reward("VanityDazu.Ruby", 1).get()));
    EXPECT_FALSE(Ext::IsDazuMaster(Reward("DM.REZ.Card.Ace", 1).get()));
}

TEST_F(RewardModelExtensionsTest, ComparisonsSortAscendingAndReverseAndTreatAMissingRewardAsUnknown)
{
    LoadRewardManifest();
    std::vector<std::shared_ptr<ICommodityReward>> rewards {Reward("Mystery", 1), Reward("DM.REZ.Card.Ace", 1),
        Reward("EventCurrencyCrown", 1), Reward("VanityGameboards.Beach", 1), Reward("BonusRoll", 5)};
    // Captures the list by reference, so each call reads the order left by the latest sort.
    auto keys = [&] {
        std::vector<std::string> out;
        for (const auto& reward : rewards)
            out.push_back(reward->GetCommodityKey().value_or(""));
        return out;
    };
    // The comparison returns a rank difference, so "less than zero" turns it into the strict
    // ordering a sort needs. The ranks 100, 0, 19, 1, 10 become 0, 1, 10, 19, 100.
    std::stable_sort(rewards.begin(), rewards.end(),
        [](const auto& a, const auto& b) { return Ext::CompareByCategory(a.get(), b.get()) < 0; });
    EXPECT_EQ(keys(),
        (std::vector<std::string> {
            "DM.REZ.Card.Ace", "VanityGameboards.Beach", "BonusRoll", "EventCurrencyCrown", "Mystery"}));
    std::stable_sort(rewards.begin(), rewards.end(),
        [](const auto& a, const auto& b) { return Ext::ReverseCompareByCategory(a.get(), b.get()) < 0; });
    EXPECT_EQ(keys(),
        (std::vector<std::string> {
            "Mystery", "EventCurrencyCrown", "BonusRoll", "VanityGameboards.Beach", "DM.REZ.Card.Ace"}));
    // After the reverse sort index 1 holds "EventCurrencyCrown" with rank 19, and the null side
    // counts as 100, which gives 81.
    EXPECT_EQ(Ext::CompareByCategory(nullptr, rewards[1].get()), 100 - 19);
    EXPECT_EQ(Ext::CompareByEventCategory(Reward("Maze.Currency", 1).get(), Reward("TreeClimbScore", 1).get()), -1);

    // The quantity plays no part in the comparison: "BonusRoll" ranks 10 against 100 for the
    // missing reward, so the result is -90.
    const DecimalPrize decimal("BonusRoll", *Decimal::Parse("2.9"));
    EXPECT_EQ(Ext::CompareByCategory(&decimal, nullptr), 10 - 100);
}

TEST_F(RewardModelExtensionsTest, AnEventShowsTheRewardItsTableRanksFirstAmongTableKeys)
{
    LoadRewardManifest();
    std::vector<std::shared_ptr<ICommodityReward>> mixed {
        Reward("EventCurrency", 3), Reward("BonusRoll", 5), Reward("Maze.Currency", 2), Reward("TreeClimbScore", 1)};
    const auto shown = Ext::GetEventRewardToDisplay(mixed);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetCommodityKey(), "Maze.Currency");
    // "BonusRoll" is not itself a table key: it is dropped from the caller's list.
    ASSERT_EQ(mixed.size(), 3U);
    // The caller's own list is left sorted by event rank, not just filtered: "TreeClimbScore"
    // started last and now stands before "EventCurrency", which started first.
    EXPECT_EQ(mixed[1]->GetCommodityKey(), "TreeClimbScore");
    EXPECT_EQ(mixed[2]->GetCommodityKey(), "EventCurrency");

    // A null entry is dropped like a key outside the table, so the list ends up empty and the
    // result is null.
    std::vector<std::shared_ptr<ICommodityReward>> outside {Reward("BonusRoll", 5), Reward("Mystery", 1), nullptr};
    EXPECT_EQ(Ext::GetEventRewardToDisplay(outside), nullptr);
    EXPECT_TRUE(outside.empty());
}

TEST_F(RewardModelExtensionsTest, ClassifiesVanityCardAndMazeRewards)
{
    LoadRewardManifest();
    EXPECT_TRUE(Ext::IsVanityItem(Reward("VanityFrames.Gold", 1).get()));
    EXPECT_TRUE(Ext::IsVanityItem(Reward("VanityGameboards.Beach", 1).get()));
    EXPECT_FALSE(Ext::IsVanityItem(Reward("VanityDazu.GachaTokn", 1).get())); // a token, not a die
    EXPECT_FALSE(Ext::IsVanityItem(Reward("BonusRoll", 1).get()));
    EXPECT_FALSE(Ext::IsVanityItem(nullptr));
    EXPECT_TRUE(Ext::IsDazuMaster(Reward("DM.REZ.Card.Ace", 1).get()));
    // The literal category-like key is not a single card, although it has a rank of its own in the
    // table.
    EXPECT_FALSE(Ext::IsDazuMaster(Reward("DazuMasterCards", 1).get()));
    for (const char* key : {"Maze.Currency", "PrizeBox.Gold", "Maze.Forest.Shard"})
        EXPECT_TRUE(Ext::IsMazeCommodity(Reward(key, 1).get())) << key;
    // "Maze.Forest.Shard" counts but its prefix "Maze.Forest" does not, so starting with "Maze."
    // is not enough.
    EXPECT_FALSE(Ext::IsMazeCommodity(Reward("Maze.Forest", 1).get()));
    // An optional without a value would not equal "", so this also proves that a missing reward
    // yields present but empty text.
    EXPECT_EQ(Ext::GetCategoryKey(nullptr), "");
    EXPECT_EQ(Ext::GetCategoryKey(Reward("Stars", 1).get()), "Achievements");

    auto granted = std::make_shared<GrantedRewardDto>();
    granted->CommodityInstanceIds = std::vector<std::string> {"s-1"};
    // Fatal on failure because the next line dereferences the pointer. A null pointer means
    // another kind of reward, which differs from a granted reward whose optional holds no ids.
    ASSERT_NE(Ext::GetCommodityInstanceIds(granted.get()), nullptr);
    EXPECT_EQ(Ext::GetCommodityInstanceIds(granted.get())->value(), std::vector<std::string> {"s-1"});
    EXPECT_EQ(Ext::GetCommodityInstanceIds(Reward("BonusRoll", 1).get()), nullptr);

    const std::vector<std::shared_ptr<ICommodityReward>> list {Reward("BonusRoll", 1)};
    EXPECT_TRUE(Ext::HasCommodityKey(list, "BonusRoll"));
    EXPECT_FALSE(Ext::HasCommodityKey(list, "bonusroll"));
}

TEST_F(RewardModelExtensionsTest, DecimalQuantitiesTruncateTowardZeroWithinThe32BitRange)
{
    // -2.9 gives -2, where rounding down would give -3. The last two values exceed 32 bits and
    // stop at the limits instead of wrapping around.
    const std::vector<std::pair<const char*, std::int32_t>> cases {
        {"2.9", 2}, {"-2.9", -2}, {"0.4", 0}, {"99999999999", 2147483647}, {"-99999999999", -2147483648}};
    for (const auto& [text, expected] : cases) {
        const DecimalPrize prize("Stars", *Decimal::Parse(text));
        const auto reward = Ext::ToCommodityReward(prize);
        EXPECT_EQ(reward->GetQuantity(), expected) << text;
        EXPECT_EQ(reward->GetCommodityKey(), "Stars");
    }
}

TEST_F(RewardModelExtensionsTest, ReplacementsAreTheUnexpectedGrantsThatNameAKnownCard)
{
    LoadRewardManifest();
    CommonServiceFactory::Register<IREZCollectionManager>(
        std::make_shared<FakeCardCollection>(std::set<std::string> {"Ace", "King"}));
    using Meta = std::map<std::string, std::string>;
    const std::vector<std::shared_ptr<ICommodityReward>> expected {Reward("DiamondDazu", 10)};
    const std::vector<std::shared_ptr<ICommodityReward>> granted {
        Reward("DiamondDazu", 10, Meta {{"SubstitutionCommodityKey", "DM.REZ.Card.Ace"}}), // expected: kept out
        Reward("DiamondDazu", 20, Meta {{"SubstitutionCommodityKey", "DM.REZ.Card.Ace"}}), // other quantity
        Reward("BonusRoll", 5, Meta {{"Other", "x"}}), // metadata without the entry
        Reward("BonusRoll", 6), // no metadata
        Reward("Stars", 7, Meta {{"SubstitutionCommodityKey", "DM.REZ.Card.Queen"}}), // unknown card
        Reward("Stars", 8, Meta {{"SubstitutionCommodityKey", "King"}}), // a key without a dot
    };
    // Of the six grants, the first equals the expected reward, the third and fourth name no card,
    // and the fifth names a card the collection lacks. The second and sixth remain, in the order
    // they were granted.
    const auto replacements = Ext::GetREZReplacementRewards(&expected, granted, false);
    ASSERT_EQ(replacements.size(), 2U);
    EXPECT_EQ(replacements[0].Commodity, "Ace");
    EXPECT_EQ(replacements[0].Reward->CommodityKey, "DiamondDazu");
    EXPECT_EQ(replacements[0].Reward->Quantity, 20);
    EXPECT_EQ(replacements[1].Commodity, "King");

    // Without an expected list every grant counts; checkQuantity does not change the match.
    EXPECT_EQ(Ext::GetREZReplacementRewards(nullptr, granted, true).size(), 3U);
    // The granted reward carries metadata and the expected one has none, yet they match: only key
    // and quantity are compared.
    EXPECT_TRUE(Ext::CommoditiesAreEqual(granted[0].get(), expected[0].get(), false));
    EXPECT_FALSE(Ext::CommoditiesAreEqual(granted[1].get(), expected[0].get(), false));

    // With no collection registered no card can be known, so the same grants yield an empty list
    // rather than a failure.
    CommonServiceFactory::Unregister<IREZCollectionManager>();
    EXPECT_TRUE(Ext::GetREZReplacementRewards(nullptr, granted, false).empty());
}

TEST_F(RewardModelExtensionsTest, PreviewsAskForTheOverlayOrPreviewOfTheKeysKind)
{
    LoadRewardManifest();
    // One recorder per event type, in place before the loop raises anything, so the counts below
    // show which branch each key took.
    Recorded<ShowVanityGameboardOverlayEvent> overlays;
    Recorded<ShowVanityItemPreviewEvent> previews;
    Recorded<ShowRezPreviewEvent> cards;
    for (const char* key : {"VanityGameboards.Beach", "VanityDazu.Ruby", "VanityFrames.Gold", "DM.REZ.Card.Ace",
             "BonusRoll", "Unknown.REZ.Card.X"})
        RewardPreviewUtility::ShowPreviewForRezAndVanityItems(key);
    // Six keys make five events: one overlay, two item previews and two card previews. "BonusRoll"
    // is neither a cosmetic nor a card and raises nothing.
    ASSERT_EQ(overlays.Events.size(), 1U);
    EXPECT_EQ(overlays.Events[0].OverlayType, VanityGameboardOverlayType::Preview);
    ASSERT_EQ(previews.Events.size(), 2U);
    EXPECT_EQ(previews.Events[0].ItemType, VanityItemType::VanityDazu);
    EXPECT_EQ(previews.Events[1].ItemType, VanityItemType::VanityFrames);
    ASSERT_EQ(cards.Events.size(), 2U); // a card key is recognised by its text, known to the manifest or not
    EXPECT_EQ(cards.Events[1].CommodityKey, "Unknown.REZ.Card.X");
}

TEST_F(RewardModelExtensionsTest, TheComparerOrdersByConfiguredImportance)
{
    LoadRewardManifest();
    RewardHierarchy hierarchy;
    hierarchy._vanityDazuImportance = 1;
    hierarchy._vanityFrameImportance = 2;
    hierarchy._bonusRollImportance = 3;
    hierarchy._diamondImportance = 4;
    hierarchy._xpImportance = 5;
    hierarchy._unknownCommodityImportance = 9;
    hierarchy._dazuMasterCollectableImportance = -50; // takes no part
    const RewardComparer comparer(hierarchy);
    std::vector<std::string> keys {
        "Mystery", "Stars", "DM.REZ.Card.Ace", "BonusRoll", "VanityFrames.Gold", "DiamondDazu", "VanityDazu.Ruby"};
    // A stable sort is needed for the expected order, because two of these keys tie.
    std::stable_sort(keys.begin(), keys.end(), comparer);
    // "Stars" takes the XP importance 5. The card counts as unknown, so it ties with "Mystery" at
    // 9 and stays behind it as in the input; had its -50 been used, it would come first.
    EXPECT_EQ(keys,
        (std::vector<std::string> {"VanityDazu.Ruby", "VanityFrames.Gold", "BonusRoll", "DiamondDazu", "Stars",
            "Mystery", "DM.REZ.Card.Ace"}));
    // The result is the difference of the importances, 5 for "Stars" minus 3 for "BonusRoll".
    EXPECT_EQ(comparer.Compare("Stars", "BonusRoll"), 2);
}

} // namespace
} // namespace ruvo::ui

/*
 * Checks the end-game reward types together with the nudge status and rematch records. Reward
 * calculations are compared as ordered key and quantity pairs, built by Item and flattened by
 * Pairs. Wire behaviour is checked by writing a value with BytesOf, looking at its bytes or field
 * numbers, and reading it back with ValueOf. Each test builds its own values, so the tests do not
 * depend on their order.
 */
#include "core/games/EndGameRewardContext.h"
#include "core/games/EndGameRewardRecord.h"
#include "core/games/EndGameRewardV2Config.h"
#include "core/games/EndGameRewardsDto.h"
#include "core/games/GameExtensions.h"
#include "core/games/GameNudgeStatus.h"
#include "core/games/GameRematchSummary.h"
#include "core/games/RematchListItemData.h"
#include "testing/ScrambledValues.h"
#include "testing/WireBytes.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <utility>

namespace ruvo {
namespace {

using namespace testing;
using Items = std::vector<std::pair<std::string, std::int32_t>>;

LineItemAdjustmentDto Item(std::string key, std::int32_t quantity)
{
    LineItemAdjustmentDto item;
    item.CommodityKey = std::move(key);
    item.Quantity = quantity;
    return item;
}

// Flattens items to pairs so that whole lists compare with ==, which makes order count as well as
// content. A missing key shows as "(null)", so it cannot pass for a real one in an expectation.
Items Pairs(const std::vector<LineItemAdjustmentDto>& items)
{
    Items pairs;
    for (const auto& item : items) {
        pairs.emplace_back(item.CommodityKey.value_or("(null)"), item.Quantity);
    }
    return pairs;
}

TEST(EndGameRewardContext, AnEmptyMessageKeepsTheDefaults)
{
    EndGameRewardContext context = ValueOf<EndGameRewardContext>({});
    EXPECT_EQ(context.Threshold, 50);
    EXPECT_EQ(context.Multiplier, 1);
    EXPECT_EQ(context.RewardAmount, 10);
    EXPECT_EQ(context.CommodityKey, "DiamondDazu");
    EXPECT_FALSE(context.MaxScoreRewardThreshold);
    // Writing the defaults back gives eight fields; the unset maximum is left out, which keeps "no
    // maximum" distinct from a maximum of 0.
    EXPECT_EQ(FieldNumbers(BytesOf(context)), (std::vector<std::uint32_t> {1, 2, 3, 4, 5, 6, 8, 11}));
    // An unused number (9) is skipped; a present maximum becomes set.
    EXPECT_EQ(ValueOf<EndGameRewardContext>(Hex("48 05 60 00")).MaxScoreRewardThreshold, 0);
}

TEST(EndGameRewardContext, ScratchersRewardAmount)
{
    testing::ScrambledValues scrambling;
    struct Case {
        std::vector<std::shared_ptr<LineItemAdjustmentDto>> items;
        std::int32_t expected;
    };
    auto item = [](std::string key, std::int32_t quantity) {
        return std::make_shared<LineItemAdjustmentDto>(Item(std::move(key), quantity));
    };
    // A lone "Stars" 4 counts as 4, yet beside scratcher items it adds nothing: 2 + 1 = 3. The
    // lower-case "scratcher" 5 next to "Stars" gives 0, so neither the case nor the rest of the
    // key may be ignored. A null entry is passed over.
    const Case cases[] = {
        {{}, 0},
        {{item("Stars", 4)}, 4},
        {{item("Scratcher.CommonScratcher", 2), item("Stars", 4), item("Scratcher.MegaScratcher", 1)}, 3},
        {{item("scratcher", 5), item("Stars", 4)}, 0},
        {{nullptr, item("Scratcher.X", 2)}, 2},
    };
    for (const auto& c : cases) {
        EndGameRewardContext context;
        context.Scratchers = std::make_shared<InventoryAdjustmentDto>();
        context.Scratchers->Adjustments = c.items;
        EXPECT_EQ(GameExtensions::ComputeScratchersRewardAmount(&context), c.expected);
    }
    EXPECT_EQ(GameExtensions::ComputeScratchersRewardAmount(nullptr), 0);
    // The temporary context lives until the end of the full expression, so the pointer stays valid
    // during the call. Its scratchers are unset, which must give 0 just as a null context does.
    EXPECT_EQ(GameExtensions::ComputeScratchersRewardAmount(&*std::make_shared<EndGameRewardContext>()), 0);
}

TEST(EndGameRewardV2Config, RewardsOfTheDefaultConfiguration)
{
    testing::ScrambledValues scrambling;
    EndGameRewardV2Config config = EndGameRewardV2Config::Default();
    // Participation and bonus share one key, so 750 + 250 arrive as a single line.
    EXPECT_EQ(Pairs(config.GetRewards(true, 13)), (Items {{"Stars", 1000}}));
    EXPECT_EQ(Pairs(config.GetRewards(false, 13)), (Items {{"Stars", 750}}));
    // 6 / 13 of 750 is 346.15, rounded down; the win adds nothing to a shorter game.
    EXPECT_EQ(Pairs(config.GetRewards(true, 6)), (Items {{"Stars", 346}}));
    // Zero turns scale to 0, and that line is dropped, so the list is empty instead of holding
    // "Stars" 0.
    EXPECT_EQ(Pairs(config.GetRewards(false, 0)), Items {});
}

TEST(EndGameRewardV2Config, PartialGamesTakeTheirListOrTheNearestSmallerOne)
{
    testing::ScrambledValues scrambling;
    EndGameRewardV2Config config = EndGameRewardV2Config::Default();
    // "Dice" stands twice under key 3 with "Stars" between, so the expectations below show both
    // the sum 1 + 3 = 4 and the order of first appearance.
    config.PartialGameRewards = std::map<std::int32_t, std::vector<LineItemAdjustmentDto>> {
        {3, {Item("Dice", 1), Item("Stars", 2), Item("Dice", 3)}}, {8, {Item("Stars", 80)}}};
    EXPECT_EQ(Pairs(config.GetRewards(true, 8)), (Items {{"Stars", 80}}));
    EXPECT_EQ(Pairs(config.GetRewards(true, 7)), (Items {{"Dice", 4}, {"Stars", 2}}));
    EXPECT_EQ(Pairs(config.GetRewards(false, 5)), (Items {{"Dice", 4}, {"Stars", 2}}));
    // 2 lies below the smallest key. Once a partial map exists there is no return to scaled
    // participation, so nothing is paid.
    EXPECT_EQ(Pairs(config.GetRewards(true, 2)), Items {});
    // A full game ignores the partial map, although 8 would be the nearest smaller key.
    EXPECT_EQ(Pairs(config.GetRewards(true, 13)), (Items {{"Stars", 1000}}));
}

TEST(EndGameRewardRecord, ConvertsToAContextFromItsDefaults)
{
    EndGameRewardRecord record;
    record.CommodityKey = "Stars";
    // The numbers all differ, so two swapped assignments in the conversion would fail a check
    // below.
    record.Threshold = 25;
    record.RewardAmount = 5;
    record.Multiplier = 2;
    record.WinBonus = 100;
    record.MaxScoreRewardThreshold = 300;
    EndGameRewardContext context = record.ToEndGameRewardContext();
    EXPECT_EQ(context.CommodityKey, "Stars");
    EXPECT_EQ(context.Threshold, 25);
    EXPECT_EQ(context.RewardAmount, 5);
    EXPECT_EQ(context.Multiplier, 2);
    EXPECT_EQ(context.WinningBonus, 100);
    EXPECT_EQ(context.MaxScoreRewardThreshold, 300);
    // The record has no counterpart for these last two members, so they must keep the context's
    // own defaults.
    EXPECT_EQ(context.EndGameReward, 0);
    EXPECT_FALSE(context.Scratchers);
}

TEST(EndGameRewardsDto, AllRewardsHoldsTheFourKindsInOrder)
{
    EndGameRewardsDto rewards;
    // Only the third kind and the summary are set: a summary let into the array, or absent kinds
    // closed up instead of left null, would show in the checks. Comparing pointers also proves
    // that the reward is shared, not copied.
    rewards.RivalryRewards = std::make_shared<RivalryEndGameRewardDto>();
    rewards.Summary = std::make_shared<EndGameRewardSummaryDto>();
    auto all = rewards.AllRewards();
    EXPECT_EQ(all[0], nullptr);
    EXPECT_EQ(all[1], nullptr);
    EXPECT_EQ(all[2], rewards.RivalryRewards);
    EXPECT_EQ(all[3], nullptr);
}

TEST(EndGameRewardsDto, DerivedRewardsWriteBaseFieldsThenTheirOwn)
{
    testing::ScrambledValues scrambling;
    EndGameRewardSummaryDto summary;
    summary.RewardInboxId = "i";
    summary.Bonuses = std::vector<GrantedLineItemAdjustmentDto>(1);
    EndGameRewardsDto rewards;
    rewards.Summary = std::make_shared<EndGameRewardSummaryDto>(summary);
    // This reward holds nothing but defaults, yet it must still be written as field 1 and come
    // back non-null: a present record differs from an absent one.
    rewards.PvPRewards = std::make_shared<PvPEndGameRewardDto>();
    Bytes bytes = BytesOf(rewards);
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {1, 100}));
    // Field 2 comes from the base record and 101 from the summary itself; the base's unset
    // optional members are left out.
    EXPECT_EQ(FieldNumbers(BytesOf(summary)), (std::vector<std::uint32_t> {2, 101}));
    EndGameRewardsDto read = ValueOf<EndGameRewardsDto>(bytes);
    // An ASSERT, because the lines below dereference the summary and a null one would crash the
    // test run.
    ASSERT_TRUE(read.Summary && read.PvPRewards);
    EXPECT_EQ(read.Summary->RewardInboxId, "i");
    EXPECT_EQ(read.Summary->Bonuses->size(), 1u);
}

TEST(GameNudgeStatus, NewStatusWritesOnlyTheTime)
{
    // The time is a plain member and is written even when never set, whereas the missing game id
    // leaves no trace and reads back as unset.
    Bytes bytes = BytesOf(GameNudgeStatus {});
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {2}));
    EXPECT_FALSE(ValueOf<GameNudgeStatus>(bytes).GameId);

    GameNudgeStatus status;
    status.GameId = "g";
    status.LastNudgedTime = DateTime(2025, 1, 2, 3, 4, 5);
    GameNudgeStatus read = ValueOf<GameNudgeStatus>(BytesOf(status));
    EXPECT_EQ(read.GameId, "g");
    EXPECT_EQ(read.LastNudgedTime, status.LastNudgedTime);
}

TEST(GameRematchSummary, EmptyTierIsWrittenAndAnUnsetTimeIsNot)
{
    GameRematchSummary summary;
    summary.TierKey = "";
    Bytes bytes = BytesOf(summary);
    // 0A is the tag of field 1 with a length-prefixed value and 00 is its length. The two bytes
    // are the whole message, so the unset time wrote nothing.
    EXPECT_EQ(bytes, Hex("0A 00"));
    GameRematchSummary read = ValueOf<GameRematchSummary>(bytes);
    EXPECT_EQ(read.TierKey, "");
    EXPECT_FALSE(read.LastPlayedAt);

    summary.LastPlayedAt = DateTime(2025, 6, 1);
    EXPECT_EQ(ValueOf<GameRematchSummary>(BytesOf(summary)).LastPlayedAt, summary.LastPlayedAt);
}

TEST(EndGameRewardV2Config, ReadsItsSettingFormAndRefusesAnyOther)
{
    testing::ScrambledValues scrambling;
    const auto config = nlohmann::json::parse(R"({"ParticipationRewards": [{"CommodityKey": "Stars", "Quantity": 750}],
        "PartialGameRewards": {"3": [{"CommodityKey": "Stars", "Quantity": 30}]}})")
                            .get<EndGameRewardV2Config>();
    EXPECT_EQ(Pairs(config.ParticipationRewards.value()), (Items {{"Stars", 750}}));
    // A member missing from the JSON stays unset; it does not become an empty list.
    EXPECT_FALSE(config.WinBonuses);
    ASSERT_TRUE(config.PartialGameRewards);
    EXPECT_EQ(Pairs(config.PartialGameRewards->at(3)), (Items {{"Stars", 30}}));
    // Each text fails at a different step: the object check, the array access for a list, and the
    // conversion of the turn count. The exception types differ too, hence the check for any throw.
    for (const char* bad : {R"([1])", R"({"WinBonuses": 5})", R"({"PartialGameRewards": {"three": []}})"}) {
        EXPECT_ANY_THROW(nlohmann::json::parse(bad).get<EndGameRewardV2Config>()) << bad;
    }
}

TEST(RematchListItemData, WireFormAndRowEquality)
{
    RematchListItemData row;
    EXPECT_EQ(BytesOf(row), Hex("18 00")) << "the flag is written also when false";
    row.Pallo = std::make_shared<PalloListItem>();
    row.Pallo->Id = 5;
    row.GameSummary = std::make_shared<GameRematchSummary>();
    row.GameSummary->TierKey = "";
    row.IsHighRollersGame = true;
    // Friend (field 1: id 5, then its unset times), the plain game (field 2: empty tier), the flag (3).
    const Bytes bytes = BytesOf(row);
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {1, 2, 3}));
    const auto read = ValueOf<RematchListItemData>(bytes);
    ASSERT_TRUE(read.Pallo && read.GameSummary);
    EXPECT_EQ(read.Pallo->Id, 5);
    EXPECT_EQ(read.GameSummary->TierKey, "");
    EXPECT_TRUE(read.IsHighRollersGame);
    // Field 2 holds the two-byte summary 0A 00, and field 3 holds the flag as 1. The null first
    // member writes nothing.
    EXPECT_EQ(Hex("12 02 0A 00 18 01"), BytesOf(RematchListItemData {nullptr, read.GameSummary, true}));

    // One object serves as both equality, with two arguments, and hash, with one, as an unordered
    // container needs; equal rows must therefore give equal hashes.
    RematchListItemDataComparer same;
    RematchListItemData other;
    EXPECT_TRUE(same(RematchListItemData {}, other));
    EXPECT_FALSE(same(row, other));
    other.Pallo = std::make_shared<PalloListItem>();
    other.Pallo->Id = 5;
    // The other row has no game summary and its flag is false, yet the rows match through the
    // shared id 5. The hash below is that same id, or 0 for a row without one.
    EXPECT_TRUE(same(row, other));
    EXPECT_EQ(same(row), 5u);
    EXPECT_EQ(same(RematchListItemData {}), 0u);
}

} // namespace
} // namespace ruvo

/*
 * Checks the bot's roll tables and the search over them through the public functions. The table
 * test recomputes each entry's points with the tutorial scorer, so a mistyped die or score shows
 * up there. The other tests fix which pool a pair of totals selects and how the search moves on
 * when categories are used up. The search tests seed their own generators, so their draws repeat
 * from run to run.
 */
#include "game/tutorial/CatBotRolls.h"

#include "core/common/RandomGenerator.h"
#include "game/tutorial/TutorialRoll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace ruvo {
namespace {

using enum RollCategory;

// The set is captured by value, so the returned function does not depend on the caller's temporary
// set.
std::function<bool(RollCategory)> Scored(std::set<RollCategory> scored)
{
    return [scored](RollCategory category) { return scored.count(category) > 0; };
}

TEST(CatBotRolls, EveryPoolEntryScoresItsPointsUnderTheStandardRules)
{
    for (const auto* pool : {&CatBotRolls::PlayerLeadingBotRolls(), &CatBotRolls::CatbotLeadingRange1Rolls(),
             &CatBotRolls::CatbotLeadingRange2Rolls()})
        for (const auto& group : *pool)
            for (const auto& entry : group) {
                // The scorer takes a mutable span and may sort it, so the constant entry is copied
                // first.
                auto dice = std::vector<std::int32_t>(entry.Roll.begin(), entry.Roll.end());
                // The calculator adds the five-of-a-kind extra, which a single roll's points leave out.
                const bool five = std::all_of(dice.begin(), dice.end(), [&](int d) { return d == dice[0]; });
                // A five-of-a-kind entry listed at 50 comes back from the calculator as 100, and
                // 100 - 50 matches the table.
                EXPECT_EQ(TutorialRoll::ScoreCalculator(entry.Category, dice, false) - (five ? 50 : 0), entry.Score)
                    << "category " << static_cast<int>(entry.Category);
            }
}

TEST(CatBotRolls, ThePoolFollowsTheBotsLeadAndTheLastTurnForcesTheNearZeroPool)
{
    using Kind = CatBotRolls::PoolKind;
    struct Case {
        int player, bot;
        bool force;
        Kind expected;
    };
    // The rows sit on the limits: a lead of 24 is still the weak pool, a lead of 25 is the
    // near-zero one. In the last row the bot trails by 190, yet the force flag wins over the
    // totals.
    for (const auto& c :
        std::vector<Case> {{100, 100, false, Kind::PlayerLeading}, {120, 100, false, Kind::PlayerLeading},
            {100, 124, false, Kind::BotLeadingRange1}, {100, 101, false, Kind::BotLeadingRange1},
            {100, 125, false, Kind::BotLeadingRange2}, {200, 10, true, Kind::BotLeadingRange2}})
        EXPECT_EQ(CatBotRolls::ChoosePool(c.player, c.bot, c.force), c.expected) << c.player << " vs " << c.bot;
}

TEST(CatBotRolls, AScoredGroupPassesToTheNextAndTheDiceAreAPermutationOfTheEntry)
{
    RandomGenerator random(7);
    std::map<RollCategory, int> seen;
    for (int i = 0; i < 400; ++i) {
        // The bot trails by 50, so the strong pool is used. With these two categories scored, the
        // roll is expected from the group at index 2.
        const auto roll = CatBotRolls::FindSuitableBotRoll(150, 100, false, Scored({Quintara, Chance}), random);
        ++seen[roll.Category];
        const auto& group = CatBotRolls::PlayerLeadingBotRolls()[2];
        // The lookup goes by category alone, so the comparison below relies on the group not
        // holding two different entries of one category.
        auto entry
            = std::find_if(group.begin(), group.end(), [&](const BotRoll& e) { return e.Category == roll.Category; });
        ASSERT_NE(entry, group.end());
        EXPECT_EQ(roll.Score, entry->Score);
        auto a = roll.Roll;
        auto b = entry->Roll;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
    }
    ASSERT_EQ(seen.size(), 2u);
    // An even choice between two entries gives about 200 each in 400 draws, so 150 leaves a wide
    // margin.
    EXPECT_GT(seen[FullHouse], 150);
    EXPECT_GT(seen[SmallStraight], 150);
}

TEST(CatBotRolls, TheSearchAlwaysAnswersEvenWithTheChosenPoolExhausted)
{
    RandomGenerator random(3);
    // The bot leads by a lot but has scored every category of the near-zero pool: the next pool (round again to
    // the strong one) gives its roll.
    const auto roll = CatBotRolls::FindSuitableBotRoll(0, 100, false,
        Scored({FullHouse, SmallStraight, ThreeOfAKind, Chance, Ones, Twos, Threes, Fours, Fives}), random);
    EXPECT_EQ(roll.Category, Quintara);
    EXPECT_EQ(roll.Score, 50);

    // Nothing open in any pool: the first open category, for 0 points.
    const auto last = CatBotRolls::FindSuitableBotRoll(0, 100, true,
        Scored(
            {Ones, Twos, Threes, Fours, Fives, ThreeOfAKind, FourOfAKind, FullHouse, SmallStraight, Quintara, Chance}),
        random);
    // LargeStraight is open here too, so the result also shows that the earlier category is taken.
    EXPECT_EQ(last.Category, Sixes);
    EXPECT_EQ(last.Score, 0);
}

} // namespace
} // namespace ruvo

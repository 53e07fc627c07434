/*
 * Supplies prearranged dice for the tutorial and its bot opponent. FindSuitableBotRoll chooses a
 * pool from the score difference, lets Search take a random entry with an open category from the
 * earliest group that has one, and shuffles the dice before returning them. The tables are built
 * on first use and handed out by const reference; entries are copied before shuffling, so the
 * tables stay unchanged. The caller supplies both the random generator and the test for categories
 * already scored.
 */
#include "game/tutorial/CatBotRolls.h"

#include "core/common/RandomGenerator.h"

#include <algorithm>
#include <utility>

namespace ruvo {

namespace {

using enum RollCategory;

// A fresh random order of the whole range (each order equally likely).
template<class It> void Shuffle(It first, It last, RandomGenerator& random)
{
    const auto count = static_cast<std::int32_t>(last - first);
    // Works from the end, swapping each position with one picked from 0..i. Position i itself must
    // be among the choices, or the orders would not be equally likely. Empty and one-element
    // ranges draw nothing.
    for (std::int32_t i = count - 1; i > 0; --i)
        std::iter_swap(first + i, first + random.Next(i + 1));
}

// The last-resort roll takes the first category still open in this order.
constexpr RollCategory Categories[] = {Ones, Twos, Threes, Fours, Fives, Sixes, ThreeOfAKind, FourOfAKind, FullHouse,
    SmallStraight, LargeStraight, Quintara, Chance};

// Group order is priority: a later group is tried only when every category in the earlier ones is
// scored, and chance decides only within a group. The result points to picked, because the
// shuffled copy ends with its loop pass. When nothing is open, picked stays untouched and the
// result is null.
const BotRoll* Search(const CatBotRolls::Pool& pool, const std::function<bool(RollCategory)>& hasBotScored,
    RandomGenerator& random, BotRoll& picked)
{
    for (const auto& group : pool) {
        std::vector<BotRoll> shuffled = group;
        Shuffle(shuffled.begin(), shuffled.end(), random);
        for (const auto& entry : shuffled)
            if (!hasBotScored(entry.Category)) {
                picked = entry;
                return &picked;
            }
    }
    return nullptr;
}

} // namespace

const CatBotRolls::Pool& CatBotRolls::PlayerLeadingBotRolls()
{
    // Scores are stored beside the dice, not computed, so a change to either must keep them in
    // step: Chance holds 5 + 4 + 5 + 5 + 6 = 25.
    static const Pool pool {
        {{Quintara, {3, 3, 3, 3, 3}, 50}},
        {{Chance, {5, 4, 5, 5, 6}, 25}},
        {{FullHouse, {2, 4, 2, 2, 4}, 25}, {SmallStraight, {2, 3, 5, 4, 2}, 30}},
        {{Fours, {4, 1, 4, 4, 4}, 16}, {ThreeOfAKind, {6, 6, 4, 5, 6}, 27}},
        {{Fives, {5, 5, 5, 2, 5}, 20}},
        {{Ones, {1, 1, 3, 1, 1}, 4}, {Twos, {5, 2, 2, 2, 2}, 8}, {Threes, {3, 3, 3, 6, 3}, 12}},
    };
    return pool;
}

const CatBotRolls::Pool& CatBotRolls::CatbotLeadingRange1Rolls()
{
    // The last group holds misses: 6, 3, 6, 4, 4 has two pairs but no three equal dice, so
    // FullHouse scores 0.
    static const Pool pool {
        {{Ones, {1, 1, 1, 1, 4}, 4}, {Twos, {2, 1, 2, 5, 2}, 6}, {Threes, {3, 3, 1, 3, 6}, 9}},
        {{Fours, {4, 3, 1, 4, 4}, 12}, {Fives, {5, 2, 5, 5, 1}, 15}, {ThreeOfAKind, {2, 2, 6, 2, 1}, 13},
            {Chance, {2, 3, 1, 3, 2}, 11}},
        {{FullHouse, {6, 3, 6, 4, 4}, 0}, {SmallStraight, {3, 6, 2, 4, 2}, 0}},
    };
    return pool;
}

const CatBotRolls::Pool& CatBotRolls::CatbotLeadingRange2Rolls()
{
    // Chance is the only entry with points, 1 + 1 + 2 + 1 + 3 = 8. In the upper categories the
    // dice lack the face that would score.
    static const Pool pool {
        {{FullHouse, {5, 6, 5, 3, 1}, 0}, {SmallStraight, {1, 3, 2, 6, 2}, 0}},
        {{ThreeOfAKind, {1, 3, 4, 1, 4}, 0}, {Chance, {1, 1, 2, 1, 3}, 8}},
        {{Ones, {2, 2, 5, 4, 6}, 0}},
        {{Twos, {5, 1, 6, 1, 3}, 0}},
        {{Threes, {4, 1, 2, 2, 6}, 0}},
        {{Fours, {3, 1, 6, 3, 2}, 0}},
        {{Fives, {4, 1, 2, 6, 1}, 0}},
    };
    return pool;
}

const CatBotRolls::Pool& CatBotRolls::PoolOf(PoolKind kind)
{
    switch (kind) {
    case PoolKind::BotLeadingRange1:
        return CatbotLeadingRange1Rolls();
    case PoolKind::BotLeadingRange2:
        return CatbotLeadingRange2Rolls();
    // Leaves the switch for the return below, which also answers a value outside the three kinds.
    case PoolKind::PlayerLeading:
        break;
    }
    return PlayerLeadingBotRolls();
}

const std::array<std::vector<std::int32_t>, CatBotRolls::FreePlayTurnCount>& CatBotRolls::FreePlayTurnsRolls()
{
    // Fifteen values per turn are enough for three rolls of five dice with none held.
    static const std::array<std::vector<std::int32_t>, FreePlayTurnCount> rolls {{
        {5, 6, 2, 1, 6, 4, 6, 3, 2, 6, 3, 6, 5, 5, 2},
        {2, 1, 3, 6, 1, 2, 4, 3, 2, 3, 5, 1, 4, 4, 2},
        {5, 6, 2, 1, 2, 2, 3, 5, 2, 1, 3, 2, 5, 6, 2},
        {4, 5, 1, 2, 4, 3, 3, 1, 4, 3, 5, 2, 3, 1, 5},
        {6, 6, 5, 2, 3, 3, 6, 6, 4, 3, 2, 6, 1, 5, 4},
        {5, 3, 1, 5, 1, 3, 1, 2, 1, 6, 3, 6, 5, 5, 2},
        {1, 3, 5, 3, 4, 3, 1, 2, 3, 6, 1, 3, 3, 6, 2},
        {1, 4, 4, 2, 2, 3, 5, 4, 2, 6, 3, 6, 5, 3, 1},
        {1, 1, 5, 4, 6, 3, 6, 6, 4, 4, 1, 5, 6, 1, 6},
    }};
    return rolls;
}

const std::array<std::vector<int>, CatBotRolls::FreePlayTurnCount>& CatBotRolls::FreePlayDazuToHold()
{
    // Only the first three turns name dice to hold; the lists of the remaining turns are left
    // empty.
    static const std::array<std::vector<int>, FreePlayTurnCount> hold {{{2, 5}, {1, 2, 3}, {3, 5}}};
    return hold;
}

CatBotRolls::PoolKind CatBotRolls::ChoosePool(std::int32_t playerTotal, std::int32_t botTotal, bool forceBotLose)
{
    // Checked first, so the weakest pool is used even when the bot is behind.
    if (forceBotLose)
        return PoolKind::BotLeadingRange2;
    // A tie counts as the player leading, so at 0 to 0 the bot draws from the strong pool.
    if (playerTotal >= botTotal)
        return PoolKind::PlayerLeading;
    // A lead equal to the cut-off already belongs to range 2.
    return botTotal - playerTotal >= BotLeadRangeCutOffPoints ? PoolKind::BotLeadingRange2 : PoolKind::BotLeadingRange1;
}

BotRoll CatBotRolls::FindSuitableBotRoll(std::int32_t playerTotal, std::int32_t botTotal, bool forceBotLose,
    const std::function<bool(RollCategory)>& hasBotScored, RandomGenerator& random)
{
    const PoolKind chosen = ChoosePool(playerTotal, botTotal, forceBotLose);
    BotRoll picked;
    const BotRoll* found = Search(PoolOf(chosen), hasBotScored, random, picked);
    // The fixed rolls and pools leave an open category in the chosen pool on every turn of a game played through;
    // a game put together otherwise (a damaged save) still gets a roll, so that the bot's turn ends.
    for (int step = 1; !found && step < 3; ++step)
        found = Search(
            PoolOf(static_cast<PoolKind>((static_cast<int>(chosen) + step) % 3)), hasBotScored, random, picked);
    // Reached when none of the three pools has an open category. The dice of the chosen pool's
    // first entry are reused with a score of 0 under the first open category; if all thirteen are
    // scored, the entry keeps its own category.
    if (!found) {
        picked = PoolOf(chosen).front().front();
        picked.Score = 0;
        for (auto category : Categories)
            if (!hasBotScored(category)) {
                picked.Category = category;
                break;
            }
    }
    // Reorders only the copy. The stored score still holds, since it does not depend on the order
    // of the dice.
    Shuffle(picked.Roll.begin(), picked.Roll.end(), random);
    return picked;
}

const std::array<std::vector<std::int32_t>, FirstTutorialRolls::LessonTurnCount>& FirstTutorialRolls::LessonDazuQueues()
{
    // Each queue has eleven values: the first roll takes five, which leaves six, enough for two
    // re-rolls of three dice.
    static const std::array<std::vector<std::int32_t>, LessonTurnCount> queues {{
        {2, 5, 5, 1, 4, 2, 1, 5, 5, 1, 1},
        {2, 3, 1, 5, 2, 1, 5, 6, 2, 5, 1},
        {4, 3, 1, 4, 1, 4, 2, 5, 4, 4, 4},
        {2, 6, 3, 1, 2, 4, 3, 5, 5, 5, 5},
        {6, 3, 2, 6, 2, 6, 1, 3, 2, 6, 6},
        {2, 1, 2, 5, 5, 3, 5, 5, 5, 5, 5},
    }};
    return queues;
}

} // namespace ruvo

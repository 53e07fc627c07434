/*
 * Makes up a last roll for the second player and scores dice by category. The generator collects
 * the open candidate cells, draws one, builds dice that suit it and the current lead, shuffles
 * them, and scores a copy before storing the result on the player. ScoreCalculator picks the
 * scorer for the category and then adds the extra for equal dice, whatever the category. Several
 * scorers sort their input, so a caller that cares about dice order must pass a copy.
 */
#include "game/tutorial/TutorialRoll.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/LogManager.h"
#include "core/common/RandomGenerator.h"
#include "core/games/GameDto.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace ruvo {

namespace {

constexpr std::int32_t DiceCount = 5;
// Serves both as the Quintara score and as the extra for equal dice, so five equal dice in
// Quintara make 50 + 50 = 100.
constexpr std::int32_t FiveOfAKindScore = 50;

// The empty check matters because all_of is true for an empty range, which would earn the extra
// for no dice.
bool AllEqual(std::span<const std::int32_t> dice)
{
    return !dice.empty() && std::all_of(dice.begin(), dice.end(), [&](std::int32_t d) { return d == dice[0]; });
}

std::int32_t Sum(std::span<const std::int32_t> dice)
{
    return std::accumulate(dice.begin(), dice.end(), 0);
}

bool CellEmpty(const PlayerDto& player, RollCategory category)
{
    const auto index = static_cast<std::size_t>(category);
    if (!player.State || !player.State->GameBoard || index >= player.State->GameBoard->size())
        return true; // a grid that has no cell for the category has not scored it
    // Only a negative value marks an open cell; a category scored for 0 points is filled.
    return (*player.State->GameBoard)[index] < 0;
}

} // namespace

RandomGenerator& TutorialRoll::Random()
{
    // The service is looked up on each call, so a source registered later takes over from the
    // fallback.
    if (auto* shared = CommonServiceFactory::GetServiceIfExists<IRandom>())
        return shared->Random();
    // The mask keeps the low 31 bits of the clock count, so the seed is never negative.
    static RandomGenerator fallback(
        static_cast<std::int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
    return fallback;
}

std::shared_ptr<GameDto> TutorialRoll::GenerateRandomLastRoll(std::shared_ptr<GameDto> game)
{
    // Without a second player there is nowhere to put a roll, so the argument goes back unchanged,
    // null included.
    if (!game || !game->Player2)
        return game;
    auto& opponent = *game->Player2;
    std::vector<RollCategory> empty;
    for (auto category : CandidateCategories)
        if (CellEmpty(opponent, category))
            empty.push_back(category);
    if (empty.empty()) {
        LogManager::Instance()
            .GetLogger("TutorialRoll")
            ->Warn("No open cell for the opponent's roll: the last roll is kept");
        return game;
    }
    auto& random = Random();
    // The upper bound of Next is exclusive, so the draw is a valid index; the list is known to be
    // non-empty here.
    const RollCategory category = empty[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(empty.size())))];

    std::vector<std::int32_t> dice(DiceCount);
    if (category == RollCategory::Chance) {
        for (auto& die : dice)
            die = random.Next(1, 7);
    } else {
        const std::int32_t firstScore = game->Player1 ? game->Player1->Score : 0;
        // A lead of 34 still gets three of a kind; from 35 on the fixed dice are used. A missing
        // first player counts as 0 points.
        if (opponent.Score - firstScore < OpponentScoreLead) {
            const std::int32_t face = static_cast<std::int32_t>(category) + 1;
            // The two zeros are placeholders that the loop overwrites. Since the other dice never
            // show the face, the points are exactly three times it, for example 9 for Threes.
            dice = {face, face, face, 0, 0};
            for (int i = 3; i < DiceCount; ++i) {
                // One of the five other faces, uniformly.
                std::int32_t other = random.Next(1, 6);
                // Draws from the face upward move up by one to leave it out: for face 3, draws 1
                // and 2 stay, while 3, 4 and 5 become 4, 5 and 6.
                dice[static_cast<std::size_t>(i)] = other >= face ? other + 1 : other;
            }
        } else {
            // Each face appears at most once and 4 is absent, so Fives scores 5, Twos scores 2 and
            // Fours scores 0.
            dice = {1, 2, 3, 5, 6};
        }
    }
    ShuffleDazu(dice);

    auto roll = std::make_shared<LastRollDto>();
    roll->Category = category;
    // The calculator may reorder what it is given. Scoring a copy keeps the shuffled order for the
    // stored dice, even if a category with a sorting scorer joins the candidates.
    std::vector<std::int32_t> scored = dice;
    roll->Points = ScoreCalculator(category, scored, false);
    roll->Ruvo = dice;
    opponent.LastRoll = roll;
    return game;
}

// A category with no branch here scores 0 by itself, but five equal dice still bring it the 50
// extra.
std::int32_t TutorialRoll::ScoreCalculator(RollCategory category, std::span<std::int32_t> dice, bool)
{
    const auto value = static_cast<std::int32_t>(category);
    std::int32_t score = 0;
    if (value >= 0 && value <= 5)
        score = ScoreTop(dice, value + 1);
    else if (category == RollCategory::ThreeOfAKind)
        score = ScoreThreeOfAKind(dice);
    else if (category == RollCategory::FourOfAKind)
        score = ScoreFourOfAKind(dice);
    else if (category == RollCategory::FullHouse)
        score = ScoreFullHouse(dice);
    else if (category == RollCategory::SmallStraight)
        score = ScoreSmallStraight(dice);
    else if (category == RollCategory::LargeStraight)
        score = ScoreLargeStraight(dice);
    else if (category == RollCategory::Quintara)
        score = ScoreFiveOfAKind(dice);
    else if (category == RollCategory::Chance)
        score = ScoreChance(dice);
    if (AllEqual(dice))
        score += FiveOfAKindScore;
    return score;
}

std::int32_t TutorialRoll::ScoreTop(std::span<const std::int32_t> dice, std::int32_t face)
{
    std::int32_t sum = 0;
    for (auto die : dice)
        if (die == face)
            sum += die;
    return sum;
}

std::int32_t TutorialRoll::ScoreThreeOfAKind(std::span<std::int32_t> dice)
{
    if (dice.size() != DiceCount)
        return 0;
    // Sorting puts equal dice side by side, so three windows cover every case: {2, 5, 5, 1, 5}
    // becomes {1, 2, 5, 5, 5}, matches at index 2 and scores the sum of all five dice, 18.
    std::sort(dice.begin(), dice.end());
    for (int start = 0; start <= 2; ++start)
        if (dice[start] == dice[start + 1] && dice[start + 1] == dice[start + 2])
            return Sum(dice);
    return 0;
}

std::int32_t TutorialRoll::ScoreFourOfAKind(std::span<std::int32_t> dice)
{
    if (dice.size() != DiceCount)
        return 0;
    std::sort(dice.begin(), dice.end());
    // Four equal dice in sorted order can start only at index 0 or 1, since the odd die is either
    // the highest or the lowest.
    for (int start = 0; start <= 1; ++start)
        if (std::all_of(
                dice.begin() + start, dice.begin() + start + 4, [&](std::int32_t d) { return d == dice[start]; }))
            return Sum(dice);
    return 0;
}

std::int32_t TutorialRoll::ScoreFullHouse(std::span<std::int32_t> dice)
{
    if (dice.size() != DiceCount)
        return 0;
    std::sort(dice.begin(), dice.end());
    const bool pairThenTriple = dice[0] == dice[1] && dice[2] == dice[3] && dice[3] == dice[4];
    const bool tripleThenPair = dice[0] == dice[1] && dice[1] == dice[2] && dice[3] == dice[4];
    // Five equal dice satisfy both shapes. In a real full house indexes 0 and 3 belong to
    // different groups, so comparing them rules that case out.
    return (pairThenTriple || tripleThenPair) && dice[0] != dice[3] ? 25 : 0;
}

std::int32_t TutorialRoll::ScoreSmallStraight(std::span<std::int32_t> dice)
{
    if (dice.size() != DiceCount)
        return 0;
    std::sort(dice.begin(), dice.end());
    // One pass that moves a duplicate to the end, so that four distinct faces gather at one end.
    for (int i = 0; i < 4; ++i) {
        // {3, 4, 4, 5, 6} becomes {3, 4, 5, 6, 4}, with the run at the front. Four distinct faces
        // among five dice leave room for one duplicate at most, so a single pass is enough.
        if (dice[i] == dice[i + 1]) {
            const std::int32_t duplicate = dice[i];
            for (int j = i + 1; j < 4; ++j)
                dice[j] = dice[j + 1];
            dice[4] = duplicate;
        }
    }
    auto run = [&](int from) {
        for (int i = from; i < from + 3; ++i)
            if (dice[i + 1] != dice[i] + 1)
                return false;
        return true;
    };
    // The second start is needed when the lowest die stands apart, as in {1, 3, 4, 5, 6}.
    return run(0) || run(1) ? 30 : 0;
}

std::int32_t TutorialRoll::ScoreLargeStraight(std::span<std::int32_t> dice)
{
    if (dice.size() != DiceCount)
        return 0;
    std::sort(dice.begin(), dice.end());
    // Each step must be exactly one, so a duplicate fails as surely as a gap.
    for (int i = 0; i < 4; ++i)
        if (dice[i + 1] != dice[i] + 1)
            return 0;
    return 40;
}

std::int32_t TutorialRoll::ScoreFiveOfAKind(std::span<const std::int32_t> dice)
{
    return dice.size() == DiceCount && AllEqual(dice) ? FiveOfAKindScore : 0;
}

std::int32_t TutorialRoll::ScoreChance(std::span<const std::int32_t> dice)
{
    return Sum(dice);
}

void TutorialRoll::ShuffleDazu(std::span<std::int32_t> dice)
{
    auto& random = Random();
    // Makes one draw per die, so changing the loop also changes what a seeded generator yields
    // afterwards.
    for (std::size_t i = 0; i < dice.size(); ++i)
        std::swap(dice[i], dice[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(dice.size())))]);
}

} // namespace ruvo

#pragma once

// The opponent-roll generator of the first tutorial's free-play turns and the tutorial's own category scorers over
// five dice values (1 to 6). Pure logic; the draws come from the shared random source (IRandom) when one is
// registered, else from a generator of this file seeded once from the clock. Main thread.

#include "core/games/RollCategory.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace ruvo {

struct GameDto;
class RandomGenerator;

class TutorialRoll {
public:
    // Above this lead of the second player the generated roll is a plain, poor one.
    static constexpr std::int32_t OpponentScoreLead = 35;
    // The categories a generated roll is scored in, in drawing order.
    static constexpr std::array<RollCategory, 5> CandidateCategories {
        RollCategory::Twos, RollCategory::Threes, RollCategory::Fours, RollCategory::Fives, RollCategory::Chance};

    TutorialRoll() = delete;

    // Replaces the second player's LastRoll by a roll scored in one of the candidate categories whose cell on the
    // second player's grid is empty. With no candidate cell empty the last roll stays as it was (and a warning is
    // logged): the draw is only among empty cells, so it cannot loop. Returns the same game.
    static std::shared_ptr<GameDto> GenerateRandomLastRoll(std::shared_ptr<GameDto> game);

    // The score of five dice in a category, with 50 more when all five are equal. The third argument is not used.
    static std::int32_t ScoreCalculator(RollCategory category, std::span<std::int32_t> dice, bool fiveOfAKindPlayed);

    // The scorers. Those that look for runs or groups sort the dice they are given in place.
    static std::int32_t ScoreTop(std::span<const std::int32_t> dice, std::int32_t face);
    static std::int32_t ScoreThreeOfAKind(std::span<std::int32_t> dice);
    static std::int32_t ScoreFourOfAKind(std::span<std::int32_t> dice);
    static std::int32_t ScoreFullHouse(std::span<std::int32_t> dice);
    static std::int32_t ScoreSmallStraight(std::span<std::int32_t> dice);
    static std::int32_t ScoreLargeStraight(std::span<std::int32_t> dice);
    static std::int32_t ScoreFiveOfAKind(std::span<const std::int32_t> dice);
    static std::int32_t ScoreChance(std::span<const std::int32_t> dice);

    // Swaps each position, first to last, with a uniformly drawn position of the whole array.
    static void ShuffleDazu(std::span<std::int32_t> dice);

private:
    static RandomGenerator& Random();
};

} // namespace ruvo

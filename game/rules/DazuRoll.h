#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ruvo {

// Scores one roll of five dice in one category.
//
// The roll is its first five values, each 0 to 6; later values are ignored. A 0 is the placeholder die
// of a roll rebuilt from a queue position the server did not cover: it adds nothing to any sum and
// takes no part in the of-a-kind, full-house and straight tests, but its counter does take part in
// the two-pair test (two placeholder dice count as a pair), as the server scores it.
//
// The constructor copies the five values, so the scorer never refers to the caller's storage. A roll
// of fewer than five values, a value outside 0..6 and a category id outside 0..15 throw
// std::out_of_range: no score is ever made up for them.
class DazuRoll {
public:
    explicit DazuRoll(std::span<const std::int32_t> roll);

    // Some face 1..6 shows on exactly n dice.
    bool AnyXle(int n) const;
    bool AnyDouble() const { return AnyXle(2); }
    bool AnyTriple() const { return AnyXle(3); }
    bool AnyQuadruple() const { return AnyXle(4); }
    bool AnyQuintara() const { return AnyXle(5); }
    // At least one die shows n (false for n outside 0..6).
    bool HasX(int n) const;

    bool HasThreeOfAKind() const;
    bool HasFourOfAKind() const;
    // Exactly three of one face and two of another: five alike is no full house.
    bool HasFullHouse() const;
    bool HasSmallStraight() const;
    bool HasLargeStraight() const;
    // Exactly two of the seven counters (placeholder counter included) reach 2.
    bool HasTwoPair() const;

    int GetPointsSum() const;
    int GetPointsSumOfEvens() const;
    int GetPointsSumOfOdds() const;
    // x times the number of dice showing x (0 for x outside 0..6).
    int GetPointsXs(int x) const;

    // The points in the category with that code; a code in no row of the table scores 0.
    int EvalPoints(std::string_view categoryName) const;
    // The points in the category whose code stands at categoryId in the code table. With
    // reverseQuintaraAndChance the codes "Q" and "C" are exchanged first, so a RollCategory value can
    // be passed as the id.
    int EvalPoints(int categoryId, bool reverseQuintaraAndChance) const;

private:
    enum class Code {
        Ones,
        Twos,
        Threes,
        Fours,
        Fives,
        Sixes,
        ThreeOfAKind,
        FourOfAKind,
        FullHouse,
        SmallStraight,
        LargeStraight,
        Chance,
        Quintara,
        Evens,
        Odds,
        TwoPair,
        Unknown,
    };

    int Score(Code code) const;

    std::array<std::int32_t, 5> _r {};
    std::array<std::int32_t, 7> _hist {};
};

} // namespace ruvo

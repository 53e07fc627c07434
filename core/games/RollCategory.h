#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The category a roll is scored in. A classic score grid is indexed by the value (Ones..Chance are
// 0..12); Evens, Odds and TwoPair only appear on game-mode boards. The enumeration is unchecked on
// the wire: a value that names no category is carried through unchanged, so code that indexes with
// it must range-check first.
enum class RollCategory : std::int32_t {
    Ones = 0,
    Twos = 1,
    Threes = 2,
    Fours = 3,
    Fives = 4,
    Sixes = 5,
    ThreeOfAKind = 6,
    FourOfAKind = 7,
    FullHouse = 8,
    SmallStraight = 9,
    LargeStraight = 10,
    Quintara = 11,
    Chance = 12,
    Evens = 13,
    Odds = 14,
    TwoPair = 15,
};

inline constexpr std::int32_t RollCategoryCount = 16;

constexpr auto RuvoWireEnum(RollCategory)
{
    using enum RollCategory;
    return wire::MakeEnumTable<RollCategory>(wire::EnumMode::PassThrough,
        {{Ones, "Ones"}, {Twos, "Twos"}, {Threes, "Threes"}, {Fours, "Fours"}, {Fives, "Fives"}, {Sixes, "Sixes"},
            {ThreeOfAKind, "ThreeOfAKind"}, {FourOfAKind, "FourOfAKind"}, {FullHouse, "FullHouse"},
            {SmallStraight, "SmallStraight"}, {LargeStraight, "LargeStraight"}, {Quintara, "Quintara"},
            {Chance, "Chance"}, {Evens, "Evens"}, {Odds, "Odds"}, {TwoPair, "TwoPair"}});
}
RUVO_WIRE_DECLARE(740, RollCategory);

constexpr std::int32_t ToInt(RollCategory category)
{
    return static_cast<std::int32_t>(category);
}

} // namespace ruvo

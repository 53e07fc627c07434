#pragma once

#include <array>
#include <string_view>

namespace ruvo {

// The short codes of the scoring categories and the constants of the classic game.
//
// The code table is ordered as the scorer's own category ids, which put Chance at 11 and the five of a
// kind at 12: the opposite of RollCategory (Quintara 11, Chance 12). Callers holding a RollCategory
// score by id with the exchange flag set (DazuRoll::EvalPoints); BotQuintaraCategory and
// ClientQuintaraCategory name the two places.
struct DazuCategory {
    static constexpr std::array<std::string_view, 16> CategoryIdToName = {
        "1",
        "2",
        "3",
        "4",
        "5",
        "6",
        "3K",
        "4K",
        "FH",
        "SS",
        "LS",
        "C",
        "Q",
        "E",
        "O",
        "TP",
    };

    static constexpr int NumberFaces = 6;
    static constexpr int NumberDices = 5;
    static constexpr int NumberUpperCategories = 6;
    static constexpr int NumberTotalCategories = 13;
    static constexpr int ThresholdScoreUpperCategories = 63;
    static constexpr int BonusScoreUpperCategories = 35;
    static constexpr int BotQuintaraCategory = 12;
    static constexpr int ClientQuintaraCategory = 11;
    static constexpr int QuintaraScore = 50;
    static constexpr int TwoPairScore = 20;

    // The code is one of "1" to "6".
    static bool IsUpperCategory(std::string_view c);
    // The id, taken as unsigned, is below 6, so a negative id is not upper.
    static bool IsUpperCategory(int categoryId);
};

} // namespace ruvo

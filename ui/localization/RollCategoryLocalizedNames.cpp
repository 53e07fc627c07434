/*
 * Answers the texts of a score category by picking its row from a constant table and passing a
 * key, the English text and a comment to the localization lookup. Names and plurals take their key
 * straight from the row, while subtitles and tip lines join a fixed part with a field of the row.
 * Changing a key part here therefore cuts the link to the entry in the text tables. The data is
 * constant, so calls may come in any order.
 */
#include "ui/localization/RollCategoryLocalizedNames.h"

#include "game/rules/RollCategoryExtensions.h"
#include "ui/localization/LocalizationManager.h"

#include <array>
#include <cstdint>

namespace ruvo {
namespace {

// The texts of one category: each name has its key, its English default and the comment that goes
// along with the lookup. NameKey and EnumName can differ: the five of a kind has "FiveOfAKind" for
// its names but "Quintara" for its tips. The upper categories, Evens and Odds use one key for both
// name and plural.
struct Row {
    const char* NameKey;
    const char* Name;
    const char* NameComment;
    const char* PluralKey;
    const char* Plural;
    const char* PluralComment;
    const char* EnumName; // in the score tips' keys
    // Equals EnumName except for TwoPair, which is written "Two Pair" here.
    const char* CategoryWord; // in the score tips' comments
    const char* TipDescription;
    const char* TipScore;
};

// Indexed by the category's value. The score keys are spelled "ScoresreTips..." in the text tables.
constexpr std::array<Row, RollCategoryCount> Rows {{
    {"Ones", "Ones", "Ones score category", "Ones", "Ones", "Ones score category", "Ones", "Ones", "Any number of Ones",
        "Score: Sum of Ones"},
    {"Twos", "Twos", "Twos score category", "Twos", "Twos", "Twos score category", "Twos", "Twos", "Any number of Twos",
        "Score: Sum of Twos"},
    {"Threes", "Threes", "Threes score category", "Threes", "Threes", "Threes score category", "Threes", "Threes",
        "Any number of Threes", "Score: Sum of Threes"},
    {"Fours", "Fours", "Fours score category", "Fours", "Fours", "Fours score category", "Fours", "Fours",
        "Any number of Fours", "Score: Sum of Fours"},
    {"Fives", "Fives", "Fives score category", "Fives", "Fives", "Fives score category", "Fives", "Fives",
        "Any number of Fives", "Score: Sum of Fives"},
    {"Sixes", "Sixes", "Sixes score category", "Sixes", "Sixes", "Sixes score category", "Sixes", "Sixes",
        "Any number of Sixes", "Score: Sum of Sixes"},
    {"ThreeOfAKind", "Three of a Kind", "Three of a Kind score category", "ThreeOfAKindPlural", "Three of a Kinds",
        "Three of a Kind score category plural", "ThreeOfAKind", "ThreeOfAKind", "At least three of the same dice",
        "Score: Sum of all dice"},
    {"FourOfAKind", "Four of a Kind", "Four of a Kind score category", "FourOfAKindPlural", "Four of a Kinds",
        "Four of a Kind score category plural", "FourOfAKind", "FourOfAKind", "At least four of the same dice",
        "Score: Sum of all dice"},
    {"FullHouse", "Full House", "Full House score category", "FullHousePlural", "Full Houses",
        "Full House score category plural", "FullHouse", "FullHouse", "A three of a kind and a pair",
        "Score: 25 points"},
    {"SmallStraight", "Small Straight", "Small Straight score category", "SmallStraightPlural", "Small Straights",
        "Small Straight score category plural", "SmallStraight", "SmallStraight", "Four dice in a sequence",
        "Score: 25 points"},
    {"LargeStraight", "Large Straight", "Large Straight score category", "LargeStraightPlural", "Large Straights",
        "Large Straight score category plural", "LargeStraight", "LargeStraight", "Five dice in a sequence",
        "Score: 30 points"},
    {"FiveOfAKind", "Five of a Kind", "Quintara score category", "FiveOfAKindPlural", "Five of a Kinds",
        "Quintara score category plural", "Quintara", "Quintara", "All five of the same dice", "Score: 50 points"},
    {"Chance", "Chance", "Chance score category", "ChancePlural", "Chances", "Chance score category plural", "Chance",
        "Chance", "Any combination of dice", "Any combination of dice"},
    {"Evens", "Evens", "Evens score category", "Evens", "Evens", "Evens score category", "Evens", "Evens",
        "Any number of Even numbers", "Score: Sum of Even"},
    {"Odds", "Odds", "Chance Odds category", "Odds", "Odds", "Chance Odds category", "Odds", "Odds",
        "Any number of Odd numbers", "Score: Sum of Odds"},
    {"TwoPair", "Two Pair", "Two Pair score category", "TwoPairPlural", "Two Pairs", "Two Pair score category plural",
        "TwoPair", "Two Pair", "Any two different pairs", "Score: 20 points"},
}};

// The value is checked as a signed number before it becomes an index, so a negative or too large
// category gives nullptr instead of a read outside Rows.
const Row* RowOf(RollCategory category)
{
    const auto index = static_cast<std::int32_t>(category);
    return index >= 0 && index < RollCategoryCount ? &Rows[static_cast<std::size_t>(index)] : nullptr;
}

// Turns an absent answer into the empty text, so the public methods need not deal with an
// optional.
std::string Text(const std::string& key, const char* english, const std::string& comment)
{
    return LocalizationManager::GetString(key, std::string(english), comment).value_or(std::string());
}

// With the line "score value" and the Full House row this gives "Text displayed for the score
// value in the score tips for the FullHouse category".
std::string TipComment(const char* line, const Row& row)
{
    return std::string("Text displayed for the ") + line + " in the score tips for the " + row.CategoryWord
        + " category";
}

} // namespace

std::string RollCategoryLocalizedNames::GetLocalizedName(RollCategory category)
{
    const Row* row = RowOf(category);
    return row ? Text(row->NameKey, row->Name, row->NameComment) : std::string();
}

std::string RollCategoryLocalizedNames::GetLocalizedNamePlural(RollCategory category)
{
    const Row* row = RowOf(category);
    return row ? Text(row->PluralKey, row->Plural, row->PluralComment) : std::string();
}

std::string RollCategoryLocalizedNames::GetLocalizedLargeScreenName(RollCategory category)
{
    // The two straights have large-screen keys of their own, with the same English default and
    // comment as their normal names, so the two forms differ only where the text tables make them
    // differ.
    if (category == RollCategory::SmallStraight)
        return Text("SmallStraightTournament", "Small Straight", RowOf(category)->NameComment);
    if (category == RollCategory::LargeStraight)
        return Text("LargeStraightTournament", "Large Straight", RowOf(category)->NameComment);
    return GetLocalizedName(category);
}

std::string RollCategoryLocalizedNames::GetLocalizedSubtitle(RollCategory category)
{
    // Only the lower section of the classic sheet has subtitles.
    const Row* row = RowOf(category);
    const auto& classic = RollCategoryExtensions::CategoryToIndexMapping();
    if (!row || !classic.contains(category) || RollCategoryExtensions::IsUpperCategory(category))
        return {};
    // Full House asks for "FullHouseSubtitle" with the default "Full House", so the English
    // default of a subtitle is the plain name.
    return Text(std::string(row->NameKey) + "Subtitle", row->Name, row->NameComment);
}

std::string RollCategoryLocalizedNames::GetLocalizedTooltipDescription(RollCategory category)
{
    const Row* row = RowOf(category);
    if (!row)
        return {};
    // The key is built on EnumName and not on NameKey: the five of a kind asks for
    // "ScoreTipsDescriptionQuintara".
    return Text(
        std::string("ScoreTipsDescription") + row->EnumName, row->TipDescription, TipComment("description", *row));
}

std::string RollCategoryLocalizedNames::GetLocalizedTooltipScore(RollCategory category)
{
    const Row* row = RowOf(category);
    if (!row)
        return {};
    // From Chance on, the score line carries the description's comment.
    const bool ownComment = static_cast<std::int32_t>(category) <= static_cast<std::int32_t>(RollCategory::Quintara);
    // The choice compares enumeration values and so depends on their order: Full House is asked
    // for with the "score value" wording, Chance and Two Pair with the "description" one.
    return Text(std::string("ScoresreTipsScore") + row->EnumName, row->TipScore,
        TipComment(ownComment ? "score value" : "description", *row));
}

} // namespace ruvo

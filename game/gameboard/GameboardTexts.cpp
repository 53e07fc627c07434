#include "game/gameboard/GameboardTexts.h"

#include "core/common/CommonServiceFactory.h"
#include "services/settings/IConfigLocalization.h"

#include <array>
#include <utility>

namespace ruvo::GameboardTexts {

std::string Get(const char* key, const char* english, const char* comment)
{
    if (auto* localization = CommonServiceFactory::GetServiceIfExists<IConfigLocalization>()) {
        if (auto text = localization->GetString(key, std::string(english), std::string(comment))) {
            return *text;
        }
    }
    return english;
}

std::string CategoryName(RollCategory category)
{
    // The score sheet's keys and English names, by the category's value.
    static constexpr std::array<std::pair<const char*, const char*>, RollCategoryCount> Names {{{"Ones", "Ones"},
        {"Twos", "Twos"}, {"Threes", "Threes"}, {"Fours", "Fours"}, {"Fives", "Fives"}, {"Sixes", "Sixes"},
        {"ThreeOfAKind", "Three of a Kind"}, {"FourOfAKind", "Four of a Kind"}, {"FullHouse", "Full House"},
        {"SmallStraight", "Small Straight"}, {"LargeStraight", "Large Straight"}, {"FiveOfAKind", "Five of a Kind"},
        {"Chance", "Chance"}, {"Evens", "Evens"}, {"Odds", "Odds"}, {"TwoPair", "Two Pair"}}};
    const auto index = static_cast<std::size_t>(category);
    if (index >= Names.size()) {
        return {};
    }
    const auto& [key, english] = Names[index];
    return Get(key, english, "Score category name");
}

} // namespace ruvo::GameboardTexts

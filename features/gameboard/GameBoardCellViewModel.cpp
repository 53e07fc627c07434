#include "features/gameboard/GameBoardCellViewModel.h"

#include "core/wire/WireEnum.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

std::optional<std::string> GameBoardCellViewModel::GetCategoryIconText(RollCategory category, bool includeDefaults)
{
    switch (category) {
    case RollCategory::SmallStraight:
        return LocalizationManager::GetString(
            "SmallStraightIconText", "SMALL", "The text that appears on the small straight icon");
    case RollCategory::LargeStraight:
        return LocalizationManager::GetString(
            "LargeStraightIconText", "LARGE", "The text that appears on the large straight icon");
    case RollCategory::Evens:
        return LocalizationManager::GetString("Evens");
    case RollCategory::Odds:
        return LocalizationManager::GetString("Odds");
    case RollCategory::TwoPair:
        return LocalizationManager::GetString("TwoPair");
    default:
        if (!includeDefaults)
            return std::nullopt;
        return wire::EnumToString(category);
    }
}

bool GameBoardCellViewModel::DoesCategoryHaveGutterVisible(RollCategory category)
{
    const int value = static_cast<int>(category);
    return value >= static_cast<int>(RollCategory::Twos) && value <= static_cast<int>(RollCategory::Sixes);
}

bool GameBoardCellViewModel::ShouldTipArrowLocationBeTop(RollCategory category)
{
    return category == RollCategory::Ones || category == RollCategory::Twos || category == RollCategory::ThreeOfAKind
        || category == RollCategory::FourOfAKind;
}

bool GameBoardCellViewModel::IsUpperCategory(RollCategory category)
{
    const int value = static_cast<int>(category);
    return value >= static_cast<int>(RollCategory::Ones) && value <= static_cast<int>(RollCategory::Sixes);
}

} // namespace ruvo::ui

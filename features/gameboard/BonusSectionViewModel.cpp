#include "features/gameboard/BonusSectionViewModel.h"

namespace ruvo::ui {

std::string BonusSectionViewModel::FormatBonusScore(std::int32_t currentScore, std::int32_t maxScore)
{
    return std::to_string(currentScore) + "/" + std::to_string(maxScore);
}

} // namespace ruvo::ui

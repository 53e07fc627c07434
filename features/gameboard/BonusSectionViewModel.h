#pragma once

#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <string>

namespace ruvo::ui {

// The bonus section of the gameboard's score sheet. Known so far: how it shows a bonus score; the section's view
// model itself comes with the gameboard screens.
class BonusSectionViewModel : public ViewModel {
public:
    // The current score, "/" and the maximum: 12 and 63 give "12/63".
    static std::string FormatBonusScore(std::int32_t currentScore, std::int32_t maxScore);
    // The last scored turn chose a score-threshold message (the turn-end advert waits for it).
    static inline bool DidLastScoreSubmitPlayThresholdAnimation = false;
};

} // namespace ruvo::ui

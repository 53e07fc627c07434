#pragma once

// What every kind of score cell shares about its category: the icon text, whether the cell draws the gutter beside
// it, and where its score tip's arrow points. Main thread.

#include "core/games/RollCategory.h"

#include <optional>
#include <string>

namespace ruvo::ui {

class GameBoardCellViewModel {
public:
    // The straights' and the variant categories' texts; none for the others (their enumerator name with defaults).
    static std::optional<std::string> GetCategoryIconText(ruvo::RollCategory category, bool includeDefaults);
    // Twos to Sixes: the upper cells below the first one.
    static bool DoesCategoryHaveGutterVisible(ruvo::RollCategory category);
    // Ones, Twos, ThreeOfAKind and FourOfAKind (the two top rows of the classic sheet) point their tip's arrow up.
    static bool ShouldTipArrowLocationBeTop(ruvo::RollCategory category);
    // Ones to Sixes.
    static bool IsUpperCategory(ruvo::RollCategory category);
};

} // namespace ruvo::ui

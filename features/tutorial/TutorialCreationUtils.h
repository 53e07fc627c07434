#pragma once

// Helpers that both scripts share: which wanted dice the player has not held yet, the hold arrows or prompts over
// them, and the check of a tapped score cell against the one the script asks for. Main thread.

#include "core/games/RollCategory.h"

#include <array>
#include <vector>

namespace ruvo::ui {

class TutorialNewGameboardViewModelVeo;

class TutorialCreationUtils {
public:
    // How long the hold arrows stay up.
    static constexpr float DazuHoldArrowsDuration = 4.0f;

    TutorialCreationUtils() = delete;

    // The indices, ascending, of the wanted dice that are not held.
    static std::vector<int> GetDazuNotHeld(
        const TutorialNewGameboardViewModelVeo& board, const std::array<bool, 5>& toHold);
    // True when every wanted die is held; otherwise shows the hold arrows over the missing ones for a while.
    static bool CheckDazuHeldAndShowArrows(TutorialNewGameboardViewModelVeo& board, const std::array<bool, 5>& toHold);
    // True when every wanted die is held; otherwise prompts the missing ones.
    static bool CheckDazuHeldAndShowPrompts(TutorialNewGameboardViewModelVeo& board, const std::array<bool, 5>& toHold);
    // The player tapped the cell the script asks for (and it is not locked): scoring may go on.
    static void CheckScoreClicked(TutorialNewGameboardViewModelVeo& board, RollCategory clicked, RollCategory desired);
};

} // namespace ruvo::ui

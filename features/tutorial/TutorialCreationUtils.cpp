/*
 * Finds which wanted dice are still loose and steers the player by the answer. GetDazuNotHeld
 * compares the wanted mask with the board, and both hold checks build on its list: when it is
 * empty they return true and leave the board alone, otherwise they swap one kind of hint for the
 * other. CheckScoreClicked is the matching gate for score cells.
 */
#include "features/tutorial/TutorialCreationUtils.h"

#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"

namespace ruvo::ui {

std::vector<int> TutorialCreationUtils::GetDazuNotHeld(
    const TutorialNewGameboardViewModelVeo& board, const std::array<bool, 5>& toHold)
{
    std::vector<int> missing;
    for (int i = 0; i < 5; ++i)
        if (toHold[static_cast<std::size_t>(i)] && board.Dazu()[static_cast<std::size_t>(i)].HeldValue == 0)
            missing.push_back(i);
    return missing;
}

bool TutorialCreationUtils::CheckDazuHeldAndShowArrows(
    TutorialNewGameboardViewModelVeo& board, const std::array<bool, 5>& toHold)
{
    const auto missing = GetDazuNotHeld(board, toHold);
    if (missing.empty())
        return true;
    board.HideAllDazuPrompts();
    board.RestartInactivityCheck();
    board.ShowDazuArrows(missing);
    // The action runs after this call has returned and holds the board by reference, so the board
    // has to outlive the wait.
    board.DelayAction(DazuHoldArrowsDuration, [&board] { board.HideAllDieArrows(); });
    return false;
}

bool TutorialCreationUtils::CheckDazuHeldAndShowPrompts(
    TutorialNewGameboardViewModelVeo& board, const std::array<bool, 5>& toHold)
{
    const auto missing = GetDazuNotHeld(board, toHold);
    if (missing.empty())
        return true;
    board.HideAllDieArrows();
    board.ShowDazuPrompts(missing);
    return false;
}

void TutorialCreationUtils::CheckScoreClicked(
    TutorialNewGameboardViewModelVeo& board, RollCategory clicked, RollCategory desired)
{
    // A wrong or locked cell changes nothing, so submitting stays disabled.
    if (clicked != desired || board.IsCellLocked(clicked))
        return;
    board.SetGameboardCellsAnimated(false, {});
    board.SetSubmitTurnsDisabled(false);
    board.SetShowPlay(true);
    board.HideRollCategoryPrompt(clicked);
    board.RestartInactivityCheck();
    board.SetIsCorrectCellFilled(true);
}

} // namespace ruvo::ui

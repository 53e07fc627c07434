/*
 * Turns the short phrases of a lesson script into calls on the board, so a script step can read as
 * one line per effect. What a phrase sets is held by the board passed in; the one thing kept here
 * is RandomFace's spare generator. Messages are localized on the way to the board, and analytics
 * go out as domain events.
 */
#include "features/tutorial/TutorialScriptSteps.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/RandomGenerator.h"
#include "services/analytics/FtueV2Event.h"
#include "services/core/DomainEvents.h"
#include "ui/localization/LocalizationManager.h"

#include <chrono>
#include <utility>

namespace ruvo::ui::script {

DazuMask Dice(std::initializer_list<int> numbers)
{
    DazuMask mask {};
    // Numbers outside 1 to 5 are skipped and repeats change nothing, so {2, 5, 9} gives {false,
    // true, false, false, true}.
    for (int number : numbers)
        if (number >= 1 && number <= 5)
            mask[static_cast<std::size_t>(number - 1)] = true;
    return mask;
}

void RollingOff(Board& board)
{
    board.SetCanRoll(true, false);
}

void RollingOn(Board& board)
{
    board.SetCanRoll(true, true);
}

void BeginFreePlayTurn(Board& board)
{
    board.HandleTurnStarted();
    board.FreePlay = true;
    // Minus one stands for no roll yet: the first roll of the turn brings it to 0.
    board.SetCurrentRollSequenceNumber(-1);
    board.SetHeldDazuArray({0, 0, 0, 0, 0});
    board.SetSubmitTurnsDisabled(true);
    board.SetShowOpponentsRoll(false);
    board.SetHideFullButtons(true);
    board.SetShowNext(false);
    RollingOn(board);
    board.StartDevicePlayerTurn();
    board.SetShowRoll(true);
    board.SetRollsRemaining(3);
    board.StopBounce(Buttons::ROLL);
    board.StopBounce(Buttons::NEXT);
    board.StopBounce(Buttons::PLAY);
    board.SetShowPlay(false);
    board.SetGameboardCellsAnimated(false, {});
    board.ClearShades();
    board.SetLockAllCells(false);
    board.SetDieHoldLocks(NoDazu);
    board.SetScoreboardScrolls(true);
    board.SetShowHeader(false);
    board.SetShowTutorialMessage(false);
    board.SetGame(board.GetGame());
    board.SetForceHideRoll(false);
    board.SetDetectGameboardClick(true);
    board.SetShowDazuRoll(true);
}

void RollingByRule(Board& board)
{
    board.SetCanRoll(false, true);
}

void Locks(Board& board, std::initializer_list<int> numbers)
{
    board.SetDieHoldLocks(Dice(numbers));
}

void LockAll(Board& board)
{
    board.SetDieHoldLocks(AllDazu);
}

void Wiggle(Board& board, std::vector<int> numbers)
{
    board.SetGameboardDieAnimated(true, numbers);
}

void Animate(Board& board, RollCategory category)
{
    board.SetGameboardCellsAnimated(true, {category});
}

std::string Localized(const Text& text, bool themed)
{
    // English and Comment must not be null, as strings are built from them; English also serves
    // when the lookup returns nothing.
    return LocalizationManager::GetString(text.Key, std::string(text.English), std::string(text.Comment), themed)
        .value_or(text.English);
}

void Message(Board& board, const Text& text)
{
    board.SetCurrentTutorialMessage(Localized(text, true));
}

void NextStepOf(const WeakTurn& turn)
{
    // A turn that is already gone is passed over; otherwise the lock keeps it alive while NextStep
    // runs.
    if (auto current = turn.lock())
        current->NextStep();
}

void RaiseOnboardingStep(const std::string& step, bool useSubStep, bool recordInCache)
{
    FtueV2Event event;
    event.Flow = "core_onboarding";
    event.Step = step;
    if (useSubStep)
        event.SubStep = step;
    event.RecordInCache = recordInCache;
    DomainEvents::Raise(event);
}

int RandomFace()
{
    if (auto* shared = CommonServiceFactory::GetServiceIfExists<IRandom>())
        return shared->Random().Next(1, 7);
    // Seeded once, on the first call without a shared source, so later calls continue the
    // sequence. The mask keeps the low 31 bits, which makes the seed non-negative.
    static RandomGenerator fallback(
        static_cast<std::int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
    return fallback.Next(1, 7);
}

} // namespace ruvo::ui::script

/*
 * Decides when the end-of-game overlay opens after the last turn of a game. Each flow either runs
 * the given action at once or queues it under a shared name behind the animation its board plays.
 * The flows keep no state between calls; what the Stars wait needs lives in its callbacks.
 */
#include "game/gameboard/IGameTypeTurnSubmissionFlow.h"

#include "core/common/CommonServiceFactory.h"
#include "game/gameboard/GameboardCollaborators.h"

#include <string>

namespace ruvo {

namespace {

using Action = IGameTypeTurnSubmissionFlow::EndOfGameAction;

// Queues the overlay behind the named action; without a main queue it opens at once.
void ShowBehind(const char* behind, Action action)
{
    auto* sequencer = CommonServiceFactory::GetSeam<IGameboardActionSequencer>();
    if (!sequencer) {
        action();
        return;
    }
    // The wrapper drops the action's bool result, so the queue does not learn whether the event
    // was done.
    sequencer->QueueActionBehind(
        IGameTypeTurnSubmissionFlow::ShowEndOfGameOverlayName, behind, [action = std::move(action)] { action(); });
}

} // namespace

void DefaultTurnSubmissionFlow::OnTurnSubmittedGameOver(bool hasSubmitAnimFinishedOrCanSkip, EndOfGameAction action)
{
    if (hasSubmitAnimFinishedOrCanSkip) {
        action();
        return;
    }
    ShowBehind("WaitForScoreboardSpinAnimation", std::move(action));
}

// The flag is ignored, so the overlay is queued even when the animation is reported as over.
void SolitaireTurnSubmissionFlow::OnTurnSubmittedGameOver(
    bool /*hasSubmitAnimFinishedOrCanSkip*/, EndOfGameAction action)
{
    ShowBehind("WaitForSolitaireAnimation", std::move(action));
}

void StarsTurnSubmissionFlow::OnTurnSubmittedGameOver(bool hasSubmitAnimFinishedOrCanSkip, EndOfGameAction action)
{
    auto* sequencer = CommonServiceFactory::GetSeam<IGameboardActionSequencer>();
    if (hasSubmitAnimFinishedOrCanSkip || !sequencer) {
        action();
        return;
    }
    // The wait "StarsGameOverReady" is queued once: when the celebration has played, or after the
    // time-out when it never comes; the overlay follows it.
    auto queued = std::make_shared<bool>(false);
    // Both the queue and the clock hold a copy of this callback, so the flag is shared through a
    // pointer. If the celebration ends after 1.2 seconds, the marker is queued then, and the call
    // at 3.0 seconds finds the flag set and returns.
    auto ready = [queued] {
        if (std::exchange(*queued, true))
            return;
        // Fetched again because this may run seconds later, when the sequencer may no longer be
        // there.
        if (auto* queue = CommonServiceFactory::GetSeam<IGameboardActionSequencer>())
            queue->QueueAction("StarsGameOverReady", [] {});
    };
    sequencer->QueueActionBehind("StarsCelebratoryAnimationEnded", "StarsCelebratoryAnimation", ready);
    // Without a clock nothing would end the wait if the celebration never came, so the marker is
    // queued at once.
    if (auto* clock = CommonServiceFactory::GetServiceIfExists<IGameboardScheduler>())
        clock->ScheduleAfter(StarsGameOverTimeout, ready);
    else
        ready();
    ShowBehind("StarsGameOverReady", std::move(action));
}

void HarvestTurnSubmissionFlow::OnTurnSubmittedGameOver(bool /*hasSubmitAnimFinishedOrCanSkip*/, EndOfGameAction action)
{
    ShowBehind("WaitForHarvestCropsAnimation", std::move(action));
}

} // namespace ruvo

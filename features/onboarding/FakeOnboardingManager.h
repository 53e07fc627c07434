/*
 * Implements the onboarding interface over public fields: a test writes them, the code under test
 * reads them through the overrides, and no step moves on by itself. Advances, starts, completions,
 * core-loop skips and bot game starts are appended as text to one shared list in the order they
 * arrive, and leave the step fields as they were. Listeners hear only what the test announces, so
 * to play a step a test sets the field first and announces afterwards; a listener that reads the
 * step then finds the new one.
 */
#pragma once

// Test support: an onboarding manager whose state the test sets and whose advances it records.

#include "features/onboarding/IOnboardingManager.h"
#include "platform/engine/CallbackList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui::testing {

class FakeOnboardingManager final : public IOnboardingManager {
public:
    // The getters return these steps unchanged. Core also feeds the core loop's completion test
    // and the rematch card, and Intro the task-list completion test.
    CoreLoopOnboardingStep Core = CoreLoopOnboardingStep::NotStarted;
    TaskListIntroductionOnboardingStep Intro = TaskListIntroductionOnboardingStep::NotStarted;
    TaskListNewGameOnboardingStep NewGame = TaskListNewGameOnboardingStep::NotStarted;
    TaskListShowdownOnboardingStep Showdown = TaskListShowdownOnboardingStep::NotStarted;
    TaskListTournamentOnboardingStep Tournament = TaskListTournamentOnboardingStep::NotStarted;
    TaskListCollectionOnboardingStep Collection = TaskListCollectionOnboardingStep::NotStarted;
    DailyGiftingOnboardingStep DailyGifting = DailyGiftingOnboardingStep::NotStarted;
    PallosMessagesOnboardingStep PallosMessages = PallosMessagesOnboardingStep::NotStarted;
    GiftGrabGoldOnboardingStep GiftGrabGold = GiftGrabGoldOnboardingStep::NotStarted;
    int EventLobbyUnlock = 0;
    int Rewards = 0;
    int PallosFavourites = 0;
    bool Available = true;
    bool FullEnabled = false;
    bool Suppress = false;
    // One answer for both in-progress tests, whatever phase is asked.
    bool AnyInProgress = false;
    bool TimedOut = false;
    bool NeedsCoreLoop = false;
    bool ExistingUser = false;
    bool ExistingAccount = false;
    // Returned directly, unlike the interface's default, which derives the answer from
    // HasCompletedTaskListOnboarding; so it stays true until a test clears it, whatever Intro and
    // NewGame hold.
    bool TaskListNewGameComplete = true;
    bool SimpleStartGameButton = false;
    bool NewPallosRematchPrompt = false;
    // The bot game's start: answered at once (ready or failed) unless held; a held start waits in PendingBotGame.
    enum class BotGameAnswer { Ready, Failed, Hold } BotGame = BotGameAnswer::Hold;
    std::function<void()> PendingBotGameReady;
    std::function<void()> PendingBotGameFailed;
    // Steps in the order they were added, duplicates kept; the fake itself skips none of them.
    std::vector<CoreLoopOnboardingStep> StepsToSkip;
    bool TurnsModuleCards = true;
    bool RecommendedGamesCards = false;
    bool HideNewGameButton = false;
    bool OnboardingMarquee = false;
    bool BlockMarquee = false;
    bool BlockTurnCards = false;
    bool BlockRecommendedGameCards = false;
    bool RewardsBadge = true;
    bool PallosBadge = true;
    bool EventsBadge = false;
    // The event lobby's completion is set here and not derived from EventLobbyUnlock, so a test
    // that needs both to agree sets both.
    bool EventLobbyUnlockDone = false;
    bool TurnCardsInteractive = true;
    bool HighlightSmartMatch = false;
    bool NewGameOverlayPrompt = false;
    bool HideGameboardBackButton = false;
    bool ShowGameboardHamburgerMenu = true;
    bool OnboardingFacebookLogin = false;
    // Differs from the interface's OnboardingBotName, so a test can tell a name asked of the
    // manager from the constant.
    std::string BotName = "Chester";
    // "phase" for an advance by one step, "phase=step" for a fixed step, "start phase" for a start.
    std::vector<std::string> Calls;

    void Announce(const std::string& name) { _listeners.Invoke(name); }
    // Looks the phase up in the interface's table, so CoreLoop is announced as
    // "CoreLoopOnboardingStartNextStep". Phases without an entry, FamilyLobby to RewardRoad and
    // All, announce nothing.
    void AnnounceNextStep(OnboardingPhase phase)
    {
        for (const auto& [entry, name] : PropertyStartNextStepNames())
            if (entry == phase)
                Announce(name);
    }

    std::uint64_t SubscribePropertyChanged(PropertyChangedHandler handler) override
    {
        return _listeners.Subscribe(std::move(handler));
    }
    void UnsubscribePropertyChanged(std::uint64_t token) override { _listeners.Unsubscribe(token); }
    bool OnboardingIsInProgress(OnboardingPhase, bool) const override { return AnyInProgress; }
    bool TaskListIsInProgress(OnboardingPhase, bool) const override { return AnyInProgress; }
    // The core loop counts as complete once Core is OnboardingCompleted and the event lobby once
    // its flag is set; other phases, All included, answer false. The interface's
    // IsCoreOnboardingComplete is not overridden and calls this, so it follows Core too.
    bool HasCompletedOnboarding(OnboardingPhase phase) const override
    {
        if (phase == OnboardingPhase::EventLobbyUnlock)
            return EventLobbyUnlockDone;
        return phase == OnboardingPhase::CoreLoop && Core == CoreLoopOnboardingStep::OnboardingCompleted;
    }
    // Intro decides for each phase: a question about TaskListNewGame is also answered from Intro,
    // not from NewGame.
    bool HasCompletedTaskListOnboarding(OnboardingPhase, bool) const override
    {
        return Intro == TaskListIntroductionOnboardingStep::OnboardingCompleted;
    }
    // Only the core loop can need onboarding here; another phase, or All, gets false even when the
    // flag is set.
    bool NeedsOnboarding(OnboardingPhase phase) const override
    {
        return phase == OnboardingPhase::CoreLoop && NeedsCoreLoop;
    }
    void SetNeedsOnboarding(OnboardingPhase, bool needs) override { NeedsCoreLoop = needs; }
    void SetCompletedOnboarding(OnboardingPhase phase, bool completed) override
    {
        // Records the phase by number, so completing CoreLoop gives "completed 0=1".
        // HasCompletedOnboarding does not change; a test that needs that sets Core or
        // EventLobbyUnlockDone.
        Calls.push_back("completed " + std::to_string(static_cast<int>(phase)) + "=" + (completed ? "1" : "0"));
    }
    void AdvanceToNextStep(OnboardingPhase phase, bool, bool, int fixedStep) override
    {
        // A negative fixedStep means no fixed step. For Rewards (3), -1 records "3", while 0
        // records "3=0", since 0 is a step of its own. The two opt-in arguments are not recorded.
        Calls.push_back(std::to_string(static_cast<int>(phase))
            + (fixedStep < 0 ? std::string() : "=" + std::to_string(fixedStep)));
    }
    void StartOnboarding(OnboardingPhase phase) override
    {
        // DailyGifting, for example, gives "start 5"; its step field stays where the test put it.
        Calls.push_back("start " + std::to_string(static_cast<int>(phase)));
    }
    CoreLoopOnboardingStep CurrentCoreLoopOnboardingStep() const override { return Core; }
    // Takes effect at once, but leaves no entry in Calls and announces nothing; tests check Core
    // itself.
    void SetCurrentCoreLoopOnboardingStep(CoreLoopOnboardingStep step) override { Core = step; }
    int CurrentEventLobbyUnlockStep() const override { return EventLobbyUnlock; }
    int CurrentRewardsOnboardingStep() const override { return Rewards; }
    DailyGiftingOnboardingStep CurrentDailyGiftingOnboardingStep() const override { return DailyGifting; }
    TaskListIntroductionOnboardingStep CurrentTaskListIntroductionOnboardingStep() const override { return Intro; }
    TaskListNewGameOnboardingStep CurrentTaskListNewGameOnboardingStep() const override { return NewGame; }
    TaskListShowdownOnboardingStep CurrentTaskListShowdownOnboardingStep() const override { return Showdown; }
    TaskListTournamentOnboardingStep CurrentTaskListTournamentOnboardingStep() const override { return Tournament; }
    TaskListCollectionOnboardingStep CurrentTaskListCollectionOnboardingStep() const override { return Collection; }
    PallosMessagesOnboardingStep CurrentPallosMessagesOnboardingStep() const override { return PallosMessages; }
    int CurrentPallosFavouritesOnboardingStep() const override { return PallosFavourites; }
    GiftGrabGoldOnboardingStep CurrentGiftGrabGoldOnboardingStep() const override { return GiftGrabGold; }
    bool TaskListIsAvailable() const override { return Available; }
    bool IsTaskListFullEnabled() const override { return FullEnabled; }
    bool ShouldSuppressTaskListIntroOnboarding() const override { return Suppress; }
    bool TaskListOnboardingTimedOut() const override { return TimedOut; }
    // Fixed at false with no field behind it, like the three prompt and icon tests further down; a
    // test that needs true has to add a field.
    bool HLV2NeedsExistingUserOnboarding() const override { return false; }
    bool IsHomeLobbyV2ExistingUser() const override { return ExistingUser; }
    void SetIsHomeLobbyV2ExistingUser(bool existingUser) override { ExistingUser = existingUser; }
    void AddCoreLoopOnboardingStepToSkip(CoreLoopOnboardingStep step) override { StepsToSkip.push_back(step); }
    void SetIsExistingUser(bool existingUser) override { ExistingAccount = existingUser; }
    bool ShowOnboardingTurnsModulePrompt() const override { return false; }
    bool ShowOnboardingDailyGiftingPrompt() const override { return false; }
    bool ShowOnboardingPallieSocialNetworkIcons() const override { return false; }
    bool ShouldShowTurnsModuleCards() const override { return TurnsModuleCards; }
    bool ShouldShowRecommendedGamesCards() const override { return RecommendedGamesCards; }
    bool ShouldHideNewGameButton() const override { return HideNewGameButton; }
    bool ShowOnboardingMarquee() const override { return OnboardingMarquee; }
    bool ShouldBlockMarquee() const override { return BlockMarquee; }
    bool ShouldBlockTurnCards() const override { return BlockTurnCards; }
    bool ShouldBlockRecommendedGameCards() const override { return BlockRecommendedGameCards; }
    // Computed from Core so that it keeps the interface's rule: shown at NotStarted, the initial
    // value, and at OnboardingCompleted, hidden at the steps between, such as
    // OnboardingBotPlayingGame.
    bool ShowRematchCard() const override
    {
        return Core == CoreLoopOnboardingStep::NotStarted || Core == CoreLoopOnboardingStep::OnboardingCompleted;
    }
    bool ShowRewardsBadge() const override { return RewardsBadge; }
    bool ShouldShowPallosTabBadge() const override { return PallosBadge; }
    bool ShouldShowEventsTabBadge() const override { return EventsBadge; }
    bool ShouldEnableInteractionWithTurnCards() const override { return TurnCardsInteractive; }
    std::string OnboardingBotDisplayName() const override { return BotName; }
    bool ShouldHighlightSmartMatch() const override { return HighlightSmartMatch; }
    bool ShowNewGameOverlayPrompt() const override { return NewGameOverlayPrompt; }
    bool IsExistingUser() const override { return ExistingAccount; }
    bool IsTaskListNewGameOnboardingComplete() const override { return TaskListNewGameComplete; }
    bool ShouldShowSimpleStartGameButton() const override { return SimpleStartGameButton; }
    bool ShowNewPallosRematchPrompt() const override { return NewPallosRematchPrompt; }
    bool ShouldHideGameboardBackButton() const override { return HideGameboardBackButton; }
    bool ShouldShowGameboardHamburgerMenu() const override { return ShowGameboardHamburgerMenu; }
    bool ShowOnboardingFacebookLogin() const override { return OnboardingFacebookLogin; }
    // The call is recorded before the answer, so an action that runs at once already finds "bot
    // game" in Calls. Ready and Failed run their action inside this call, before it returns, and
    // that action must not be empty, because calling an empty std::function throws.
    void StartOnboardingBotGame(std::function<void()> ready, std::function<void()> failed) override
    {
        Calls.push_back("bot game");
        if (BotGame == BotGameAnswer::Ready)
            ready();
        else if (BotGame == BotGameAnswer::Failed)
            failed();
        else {
            // Kept until the test runs one of the two. A second held start replaces both, so the
            // earlier pair can no longer be run, and running one does not clear the fields.
            PendingBotGameReady = std::move(ready);
            PendingBotGameFailed = std::move(failed);
        }
    }
    // Both skips are only recorded; Core stays at its step, so a test that goes on from the
    // skipped-to step sets it itself.
    void SkipCoreToCompleted() override { Calls.push_back("skip core"); }
    void SkipCoreToRecommendedGamesHLV2GameOverlay() override { Calls.push_back("skip core to overlay"); }

private:
    // Issues the tokens that unsubscribe and receives what Announce sends.
    engine::CallbackList<const std::string&> _listeners;
};

} // namespace ruvo::ui::testing

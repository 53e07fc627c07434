#pragma once

// What the home screens use of the onboarding manager: the phases of the new-player guidance, the current step of
// each, the state tests per phase and the advance of a phase. The manager announces each phase's next step under that
// phase's property name (PropertyStartNextStepNames) to the subscribers of its property changes. Found in the
// service locator; until onboarding is built nothing is registered and the screens run without guidance. Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui {

enum class OnboardingPhase {
    CoreLoop = 0,
    EventLobbyUnlock = 1,
    Pallos = 2,
    Rewards = 3,
    Leagues = 4,
    DailyGifting = 5,
    TaskListIntroduction = 6,
    TaskListNewGame = 7,
    TaskListShowdown = 8,
    TaskListTournament = 9,
    TaskListCollection = 10,
    PallosMessages = 11,
    PallosFavourites = 12,
    GiftGrabGold = 13,
    FamilyLobby = 14,
    FamilyGifting = 15,
    FamilyFeast = 16,
    FeastLeaderboard = 17,
    GameNight = 18,
    FamilyPrizeClaw = 19,
    RewardRoad = 20,
    All = 21
};

enum class CoreLoopOnboardingStep {
    NotStarted = 0,
    OnboardingBotIntroWelcome = 1,
    OnboardingBotIntroRealGame = 2,
    OnboardingBotStartGame = 3,
    OnboardingBotPlayingGame = 4,
    OnboardingBotWaitForPalloTurn = 5,
    RecommendedGamesPlayCard = 6,
    RecommendedGamesHLV2GameOverlay = 7,
    RecommendedGamesHLV2Pallos = 8,
    RecommendedGamesPlayingTurn = 9,
    RecommendedGamesGuidePlayerToLobby = 10,
    PallosWaitForPalloTurn = 11,
    WaitTurnPushPrompt = 12,
    OnboardingCompleted = 13
};

enum class TaskListIntroductionOnboardingStep {
    NotStarted = 0,
    TaskListIntro = 1,
    TaskListOpened = 2,
    WaitingForReminder = 3,
    TaskListReminder = 4,
    WaitForTaskListEnded = 5,
    WaitingForNewsfeedReminder = 6,
    NewsfeedReminder = 7,
    OnboardingCompleted = 8
};

enum class TaskListNewGameOnboardingStep {
    NotStarted = 0,
    MainLobby = 1,
    NewGameButton = 2,
    MatchMeButton = 3,
    FindPallo = 4,
    OnboardingCompleted = 5
};

enum class TaskListShowdownOnboardingStep {
    NotStarted = 0,
    EnterEventLobby = 1,
    EnteredEventLobby = 2,
    EnterShowdownLobby = 3,
    OnboardingCompleted = 4
};

enum class TaskListTournamentOnboardingStep {
    NotStarted = 0,
    EnterEventLobby = 1,
    EnteredEventLobby = 2,
    EnterTournamentLobby = 3,
    OnboardingCompleted = 4
};

enum class TaskListCollectionOnboardingStep {
    NotStarted = 0,
    OpenCollections = 1,
    CollectionsLobby = 2,
    OnboardingCompleted = 3
};

enum class DailyGiftingOnboardingStep {
    NotStarted = 0,
    EnterRewardsTab = 1,
    OpenDailyGifting = 2,
    OnboardingCompleted = 3
};

enum class PallosMessagesOnboardingStep {
    NotStarted = 0,
    InitialDialogue = 1,
    SocialNetwork = 2,
    IconsAnimating = 3,
    OnboardingCompleted = 4
};

enum class GiftGrabGoldOnboardingStep { NotStarted = 0, CheckOutGold = 1, OnboardingCompleted = 2 };

// A phase of the guidance reached its end.
struct OnboardingCompletedEvent {
    OnboardingPhase PhaseCompleted = OnboardingPhase::CoreLoop;
};

class IOnboardingManager {
public:
    using PropertyChangedHandler = std::function<void(const std::string& propertyName)>;

    // The display name of the bot of the first game.
    static constexpr const char* OnboardingBotName = "Zora Zuzavuva";

    virtual ~IOnboardingManager() = default;

    // The property name under which the manager announces that a phase's next step starts.
    static const std::vector<std::pair<OnboardingPhase, std::string>>& PropertyStartNextStepNames()
    {
        static const std::vector<std::pair<OnboardingPhase, std::string>> names {
            {OnboardingPhase::CoreLoop, "CoreLoopOnboardingStartNextStep"},
            {OnboardingPhase::EventLobbyUnlock, "EventLobbyUnlockStartNextStep"},
            {OnboardingPhase::Pallos, "PallosOnboardingStartNextStep"},
            {OnboardingPhase::Rewards, "RewardsOnboardingStartNextStep"},
            {OnboardingPhase::Leagues, "LeaguesOnboardingStartNextStep"},
            {OnboardingPhase::DailyGifting, "DailyGiftingOnboardingStartNextStep"},
            {OnboardingPhase::TaskListIntroduction, "TaskListIntroductionOnboardingStartNextStep"},
            {OnboardingPhase::TaskListNewGame, "TaskListNewGameOnboardingStartNextStep"},
            {OnboardingPhase::TaskListShowdown, "TaskListShowdownOnboardingStartNextStep"},
            {OnboardingPhase::TaskListTournament, "TaskListTournamentOnboardingStartNextStep"},
            {OnboardingPhase::TaskListCollection, "TaskListCollectionOnboardingStartNextStep"},
            {OnboardingPhase::PallosMessages, "PallosMessagesOnboardingStartNextStep"},
            {OnboardingPhase::PallosFavourites, "PallosFavouritesOnboardingStartNextStep"},
            {OnboardingPhase::GiftGrabGold, "GiftGrabGoldOnboardingStartNextStep"},
        };
        return names;
    }

    // Property changes of the manager; the token unsubscribes.
    virtual std::uint64_t SubscribePropertyChanged(PropertyChangedHandler handler) = 0;
    virtual void UnsubscribePropertyChanged(std::uint64_t token) = 0;

    // State tests per phase (All covers every phase).
    virtual bool OnboardingIsInProgress(OnboardingPhase phase, bool includeTaskListIntroForAll) const = 0;
    virtual bool TaskListIsInProgress(OnboardingPhase phase, bool checkIncludesIntro) const = 0;
    virtual bool HasCompletedOnboarding(OnboardingPhase phase) const = 0;
    virtual bool HasCompletedTaskListOnboarding(OnboardingPhase phase, bool checkIncludesIntro) const = 0;
    virtual bool NeedsOnboarding(OnboardingPhase phase) const = 0;
    virtual void SetNeedsOnboarding(OnboardingPhase phase, bool needsOnboarding) = 0;
    virtual void SetCompletedOnboarding(OnboardingPhase phase, bool completed) = 0;
    // Sets the phase's step to fixedStep when it is a valid step, else to the next step, and runs it.
    virtual void AdvanceToNextStep(OnboardingPhase phase, bool didShow, bool didAcceptOptIn, int fixedStep) = 0;
    virtual void StartOnboarding(OnboardingPhase phase) = 0;

    // The current step of each phase.
    virtual CoreLoopOnboardingStep CurrentCoreLoopOnboardingStep() const = 0;
    virtual void SetCurrentCoreLoopOnboardingStep(CoreLoopOnboardingStep step) = 0;
    virtual int CurrentEventLobbyUnlockStep() const = 0;
    virtual int CurrentRewardsOnboardingStep() const = 0;
    virtual DailyGiftingOnboardingStep CurrentDailyGiftingOnboardingStep() const = 0;
    virtual TaskListIntroductionOnboardingStep CurrentTaskListIntroductionOnboardingStep() const = 0;
    virtual TaskListNewGameOnboardingStep CurrentTaskListNewGameOnboardingStep() const = 0;
    virtual TaskListShowdownOnboardingStep CurrentTaskListShowdownOnboardingStep() const = 0;
    virtual TaskListTournamentOnboardingStep CurrentTaskListTournamentOnboardingStep() const = 0;
    virtual TaskListCollectionOnboardingStep CurrentTaskListCollectionOnboardingStep() const = 0;
    virtual PallosMessagesOnboardingStep CurrentPallosMessagesOnboardingStep() const = 0;
    virtual int CurrentPallosFavouritesOnboardingStep() const = 0;
    virtual GiftGrabGoldOnboardingStep CurrentGiftGrabGoldOnboardingStep() const = 0;

    // Flags.
    virtual bool TaskListIsAvailable() const = 0;
    virtual bool IsTaskListFullEnabled() const = 0;
    virtual bool ShouldSuppressTaskListIntroOnboarding() const = 0;
    virtual bool TaskListOnboardingTimedOut() const = 0;
    virtual bool HLV2NeedsExistingUserOnboarding() const = 0;
    virtual bool IsHomeLobbyV2ExistingUser() const = 0;
    virtual void SetIsHomeLobbyV2ExistingUser(bool existingUser) = 0;
    virtual void AddCoreLoopOnboardingStepToSkip(CoreLoopOnboardingStep step) = 0;
    // The player had an account before this client's onboarding existed.
    virtual void SetIsExistingUser(bool existingUser) = 0;
    virtual bool ShowOnboardingTurnsModulePrompt() const = 0;
    virtual bool ShowOnboardingDailyGiftingPrompt() const = 0;
    virtual bool ShowOnboardingPallieSocialNetworkIcons() const = 0;

    // What the main lobby shows and lets the player touch while the guidance runs.
    virtual bool ShouldShowTurnsModuleCards() const = 0;
    virtual bool ShouldShowRecommendedGamesCards() const = 0;
    virtual bool ShouldHideNewGameButton() const = 0;
    virtual bool ShowOnboardingMarquee() const = 0;
    virtual bool ShouldBlockMarquee() const = 0;
    virtual bool ShouldBlockTurnCards() const = 0;
    virtual bool ShouldBlockRecommendedGameCards() const = 0;
    // The rematch card shows before the core loop has started and once it is complete.
    virtual bool ShowRematchCard() const = 0;
    // What the header and the tab bar ask: which badges the guidance allows, and which bars it holds.
    virtual bool ShowRewardsBadge() const { return true; }
    virtual bool ShouldShowPallosTabBadge() const { return true; }
    virtual bool ShouldShowEventsTabBadge() const { return false; }
    virtual bool ShouldHighlightPallosTab() const { return false; }
    virtual bool ShouldBlockTabBar() const { return false; }
    virtual bool ShouldBlockHeader() const { return false; }
    virtual bool ShowMailboxBadge() const { return false; }
    virtual std::int32_t NotCompletedTaskListOnboaringCount() const { return 0; }
    // What the end-of-game screens and the end-of-turn overlay ask; the default is that of a player whose onboarding is
    // over, until the onboarding manager answers it. The end-of-turn overlay may show.
    virtual bool ShouldShowEoto() const { return true; }
    // What the turn cards and the new-game overlay ask, with the same defaults: the cards answer taps, the bot has no
    // name, Showdown is unlocked, nothing is highlighted or prompted.
    virtual bool ShouldEnableInteractionWithTurnCards() const { return true; }
    virtual std::string OnboardingBotDisplayName() const { return OnboardingBotName; }
    virtual bool IsCoreOnboardingComplete() const { return HasCompletedOnboarding(OnboardingPhase::CoreLoop); }
    virtual bool DmsUnlocked() const { return true; }
    // What the ads manager asks, with the same defaults: tournaments are unlocked and the task-list introduction is
    // not at its active-participation step.
    virtual bool TournamentsUnlocked() const { return true; }
    virtual bool IsInActiveParticipationTaskListIntroductionOnBoardingStep() const { return false; }
    virtual bool ShouldHighlightSmartMatch() const { return false; }
    virtual bool ShowNewGameOverlayPrompt() const { return false; }
    // What the start-games button and the rematch list ask, with the same defaults: not an account from before
    // the guidance, the new-game task list done, the full start button and no rematch prompt.
    virtual bool IsExistingUser() const { return false; }
    virtual bool IsTaskListNewGameOnboardingComplete() const
    {
        return HasCompletedTaskListOnboarding(OnboardingPhase::TaskListNewGame, false);
    }
    virtual bool ShouldShowSimpleStartGameButton() const { return false; }
    virtual bool ShowNewPallosRematchPrompt() const { return false; }
    // What the gameboard screens ask, with the same defaults: the back button and the menu show, and leaving a board
    // asks for no social-network login.
    virtual bool ShouldHideGameboardBackButton() const { return false; }
    virtual bool ShouldShowGameboardHamburgerMenu() const { return true; }
    virtual bool ShowOnboardingFacebookLogin() const { return false; }
    // Starts the scripted game against the onboarding bot; exactly one of the actions runs. Until the guidance
    // starts that game, none is started and failed runs.
    virtual void StartOnboardingBotGame(std::function<void()> ready, std::function<void()> failed)
    {
        (void)ready;
        if (failed)
            failed();
    }
    // Skip the core loop to its end, or to the new-game overlay's step.
    virtual void SkipCoreToCompleted() { }
    virtual void SkipCoreToRecommendedGamesHLV2GameOverlay() { }
};

} // namespace ruvo::ui

// The root screen's side of the new-player guidance: the properties its scene binds to, derived from the onboarding
// manager's state, their re-announcement when that state or the screen changes, and the dialogs it drives.

#include "core/common/CommonServiceFactory.h"
#include "features/friends/PallosOnboarding.h"
#include "features/goals/GoalsViewModelVeo.h"
#include "features/onboarding/OnboardingDialogViewModel.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/navigation/RootViewStack.h"

#include <algorithm>
#include <vector>

namespace ruvo::ui {

namespace {

using R = ApplicationRootViewModelVeo;
using Core = CoreLoopOnboardingStep;
using Intro = TaskListIntroductionOnboardingStep;
using NewGame = TaskListNewGameOnboardingStep;

// Names whose announcement makes Reannounce finish with ApplyTaskListDialogHints. The pointer is
// listed because its value is that of the intro dialog. A further task-list dialog has to be named
// here, in GuidancePropertyTable and in IsAnyTaskListDialogShown, or the friends screen's hints
// will not follow it.
bool IsTaskListDialogProperty(std::string_view name)
{
    return name == "ShouldShowTaskListOnboardingDialog" || name == "ShowTaskListOnboardingPointer"
        || name == "ShouldShowTaskListHomeTabEntryOnboardingDialog"
        || name == "ShouldShowTaskListNewGameOnboardingDialog"
        || name == "ShouldShowTaskListEventsTabEntryOnboardingDialog"
        || name == "ShouldShowTaskListCollectionOnboardingDialog";
}

} // namespace

// Pairs each bound name with the getter that computes it, so Reannounce can send a fresh value for
// a bare string. The names must match the spelling at the Reannounce calls exactly: a mismatch
// still compiles and announces an empty value.
const std::vector<ApplicationRootViewModelVeo::GuidanceProperty>& ApplicationRootViewModelVeo::GuidancePropertyTable()
{
    // Built once, on the first call, and shared from then on; the entries are member pointers, so
    // the table holds no reference to a particular root screen.
    static const std::vector<GuidanceProperty> table {
        {"ShouldShowTaskListOnboarding", &R::ShouldShowTaskListOnboarding},
        {"ShouldShowTaskListOnboardingDialog", &R::ShouldShowTaskListOnboardingDialog},
        {"ShowTaskListOnboardingPointer", &R::ShowTaskListOnboardingPointer},
        {"ShouldShowTaskListHomeTabEntryOnboardingDialog", &R::ShouldShowTaskListHomeTabEntryOnboardingDialog},
        {"ShouldShowTaskListNewGameOnboardingDialog", &R::ShouldShowTaskListNewGameOnboardingDialog},
        {"ShouldShowTaskListEventsTabEntryOnboardingDialog", &R::ShouldShowTaskListEventsTabEntryOnboardingDialog},
        {"ShouldShowTaskListCollectionOnboardingDialog", &R::ShouldShowTaskListCollectionOnboardingDialog},
        {"ShouldShowPallosOnboardingDialog", &R::ShouldShowPallosOnboardingDialog},
        {"ShowOnboardingTurnsModulePrompt", &R::ShowOnboardingTurnsModulePrompt},
        {"ShowOnboardingDailyGiftingPrompt", &R::ShowOnboardingDailyGiftingPrompt},
        {"ShowOnboardingPallieSocialNetworkIcons", &R::ShowOnboardingPallieSocialNetworkIcons},
        {"ShowOnboardingPallosMessagesPrompt", &R::ShowOnboardingPallosMessagesPrompt},
        {"ShowOnboardingPallosFavouritesPrompt", &R::ShowOnboardingPallosFavouritesPrompt},
        {"DisableDimmerOnboardingPallosMessagesPrompt", &R::DisableDimmerOnboardingPallosMessagesPrompt},
        {"ShowDGOnboardingRewardsTabPointer", &R::ShowDGOnboardingRewardsTabPointer},
        {"ShowDGOnboardingDGButtonPointer", &R::ShowDGOnboardingDGButtonPointer},
        {"ShowTaskListNewGamePointer", &R::ShowTaskListNewGamePointer},
        {"ShowTaskListCollectionsPointer", &R::ShowTaskListCollectionsPointer},
        {"ShowTaskListNewGameDimmer", &R::ShowTaskListNewGameDimmer},
        {"ShowExistingUserDimmer", &R::ShowExistingUserDimmer},
        {"IsSimpleUx", &R::IsSimpleUx},
    };
    return table;
}

// --- Predicates of the manager's state

bool ApplicationRootViewModelVeo::ShouldShowTaskListAfterClose() const
{
    // True only while the introduction is still untouched: the core loop is done, the list is
    // available and none of its phases is running. Once the introduction leaves NotStarted this
    // stays false, whatever the other conditions say.
    const auto* m = _onboardingManager;
    return m && m->CurrentCoreLoopOnboardingStep() == Core::OnboardingCompleted && m->TaskListIsAvailable()
        && !m->TaskListIsInProgress(OnboardingPhase::All, false)
        && m->CurrentTaskListIntroductionOnboardingStep() == Intro::NotStarted;
}

// The two waiting steps are pauses between reminders. AdvanceTaskListIntroductionWhenReady uses
// this after its first advance to see whether it landed on a pause and has to move on once more.
bool ApplicationRootViewModelVeo::ShouldShowTaskListOrNewsfeedReminders() const
{
    const auto* m = _onboardingManager;
    if (!m)
        return false;
    const auto step = m->CurrentTaskListIntroductionOnboardingStep();
    return step == Intro::WaitingForReminder || step == Intro::WaitingForNewsfeedReminder;
}

// --- Properties

bool ApplicationRootViewModelVeo::ShouldShowTaskListOnboarding() const
{
    // The checks run from the strongest veto down: suppression by the manager, then the new-game
    // overlay, then the steps themselves. A missing stack service just skips the overlay check.
    const auto* m = _onboardingManager;
    if (!m || m->ShouldSuppressTaskListIntroOnboarding())
        return false;
    // The new-game overlay has the player's attention while it is anywhere on the stack.
    if (const auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        for (const auto& entry : stack->Stack().Entries())
            if (const auto* view = entry->View();
                view && IViewModelSceneLoader::ViewModelName(*view) == "NewGameOverlayViewModel")
                return false;
    // The newsfeed reminder is decided before the availability check, so it can show while
    // TaskListIsAvailable is false or another onboarding is in progress. If IsTaskListFullEnabled
    // is false, the same step falls through and ends as false, since the last line accepts only
    // TaskListIntro and TaskListReminder.
    const auto intro = m->CurrentTaskListIntroductionOnboardingStep();
    if (m->CurrentCoreLoopOnboardingStep() == Core::OnboardingCompleted && intro == Intro::NewsfeedReminder
        && m->IsTaskListFullEnabled())
        return true;
    if (!m->TaskListIsAvailable() || m->OnboardingIsInProgress(OnboardingPhase::All, false))
        return false;
    return intro == Intro::TaskListIntro || intro == Intro::TaskListReminder;
}

// Follows the intro dialog exactly, so the pointer cannot stay up without it; both names are
// therefore announced together.
bool ApplicationRootViewModelVeo::ShowTaskListOnboardingPointer() const
{
    return _onboardingManager && ShouldShowTaskListOnboardingDialog();
}

// Points the player back to the main lobby, so it holds only on the other pages. It depends on
// _activePage as well as on the manager, and a page change has to re-announce it too.
bool ApplicationRootViewModelVeo::ShouldShowTaskListHomeTabEntryOnboardingDialog() const
{
    const auto* m = _onboardingManager;
    return m && m->CurrentCoreLoopOnboardingStep() == Core::OnboardingCompleted
        && m->CurrentTaskListNewGameOnboardingStep() == NewGame::MainLobby && _activePage != RootScreens::MainLobby;
}

// Covers two consecutive targets with one dialog, whereas ShowTaskListNewGamePointer holds only
// for the first. At MatchMeButton the dialog is still up and the pointer is gone.
bool ApplicationRootViewModelVeo::ShouldShowTaskListNewGameOnboardingDialog() const
{
    const auto* m = _onboardingManager;
    if (!m || m->CurrentCoreLoopOnboardingStep() != Core::OnboardingCompleted)
        return false;
    const auto step = m->CurrentTaskListNewGameOnboardingStep();
    return step == NewGame::NewGameButton || step == NewGame::MatchMeButton;
}

// Showdown and tournament share this dialog, so either phase standing at EnterEventLobby is
// enough.
bool ApplicationRootViewModelVeo::ShouldShowTaskListEventsTabEntryOnboardingDialog() const
{
    const auto* m = _onboardingManager;
    return m && m->CurrentCoreLoopOnboardingStep() == Core::OnboardingCompleted
        && (m->CurrentTaskListShowdownOnboardingStep() == TaskListShowdownOnboardingStep::EnterEventLobby
            || m->CurrentTaskListTournamentOnboardingStep() == TaskListTournamentOnboardingStep::EnterEventLobby);
}

bool ApplicationRootViewModelVeo::ShouldShowTaskListCollectionOnboardingDialog() const
{
    const auto* m = _onboardingManager;
    return m && m->CurrentCoreLoopOnboardingStep() == Core::OnboardingCompleted
        && m->CurrentTaskListCollectionOnboardingStep() == TaskListCollectionOnboardingStep::OpenCollections;
}

// The sum of the task-list dialogs, read by ApplyTaskListDialogHints. A dialog left out here would
// let the friends screen's hints come back while it is still up.
bool ApplicationRootViewModelVeo::IsAnyTaskListDialogShown() const
{
    return ShouldShowTaskListOnboardingDialog() || ShouldShowTaskListHomeTabEntryOnboardingDialog()
        || ShouldShowTaskListNewGameOnboardingDialog() || ShouldShowTaskListEventsTabEntryOnboardingDialog()
        || ShouldShowTaskListCollectionOnboardingDialog();
}

// The same three core-loop steps for which OnOnboardingPhaseNextStep moves the friends dialog; the
// two lists have to stay equal, or the dialog would be stepped while hidden or shown on an old
// step.
bool ApplicationRootViewModelVeo::ShouldShowPallosOnboardingDialog() const
{
    if (!_onboardingManager)
        return false;
    const auto step = _onboardingManager->CurrentCoreLoopOnboardingStep();
    return step == Core::PallosWaitForPalloTurn || step == Core::WaitTurnPushPrompt
        || step == Core::OnboardingBotWaitForPalloTurn;
}

bool ApplicationRootViewModelVeo::ShowOnboardingTurnsModulePrompt() const
{
    return _onboardingManager && _onboardingManager->ShowOnboardingTurnsModulePrompt();
}

bool ApplicationRootViewModelVeo::ShowOnboardingDailyGiftingPrompt() const
{
    return _onboardingManager && _onboardingManager->ShowOnboardingDailyGiftingPrompt();
}

bool ApplicationRootViewModelVeo::ShowOnboardingPallieSocialNetworkIcons() const
{
    return _onboardingManager && _onboardingManager->ShowOnboardingPallieSocialNetworkIcons();
}

// Needs the friends page, its Messages tab, and no competing task-list onboarding. The page and
// the tab come from different objects, so a change of either must lead to a re-announcement.
bool ApplicationRootViewModelVeo::ShowOnboardingPallosMessagesPrompt() const
{
    const auto* m = _onboardingManager;
    if (!m || _activePage != RootScreens::Pallos)
        return false;
    const auto* lobby = CommonServiceFactory::GetServiceIfExists<IPallosLobby>();
    if (!lobby || lobby->ActiveContent() != PallosLobbyContents::Messages)
        return false;
    const auto* pallos = CommonServiceFactory::GetServiceIfExists<IPallosHints>();
    // A completed step hides the prompt only if the player has messages or the hints service is
    // absent. With the step completed and HasMessages false, the prompt can still show, as an
    // empty inbox keeps needing it.
    if (m->CurrentPallosMessagesOnboardingStep() == PallosMessagesOnboardingStep::OnboardingCompleted
        && (!pallos || pallos->HasMessages()))
        return false;
    if (m->TaskListIsInProgress(OnboardingPhase::All, true))
        return false;
    // The hide flag is the one ApplyTaskListDialogHints sets while a task-list dialog is up.
    // Without a hints service nothing can hide the prompt, so the result is true.
    return !(pallos && pallos->HideFTUEPallos());
}

// Stricter than the messages prompt: without the hints service it is false, because whether the
// player has favourites could not be told. It does not look at the manager's favourites step, only
// at the manager's presence.
bool ApplicationRootViewModelVeo::ShowOnboardingPallosFavouritesPrompt() const
{
    if (_activePage != RootScreens::Pallos || !_onboardingManager)
        return false;
    const auto* lobby = CommonServiceFactory::GetServiceIfExists<IPallosLobby>();
    const auto* pallos = CommonServiceFactory::GetServiceIfExists<IPallosHints>();
    if (!lobby || !pallos || pallos->HasFavourites() || lobby->ActiveContent() != PallosLobbyContents::Favourites)
        return false;
    return !pallos->HideFTUEPallos();
}

bool ApplicationRootViewModelVeo::DisableDimmerOnboardingPallosMessagesPrompt() const
{
    return _onboardingManager
        && _onboardingManager->CurrentPallosMessagesOnboardingStep()
        == PallosMessagesOnboardingStep::OnboardingCompleted;
}

bool ApplicationRootViewModelVeo::ShowDGOnboardingRewardsTabPointer() const
{
    return _onboardingManager
        && _onboardingManager->CurrentDailyGiftingOnboardingStep() == DailyGiftingOnboardingStep::EnterRewardsTab;
}

bool ApplicationRootViewModelVeo::ShowDGOnboardingDGButtonPointer() const
{
    return _onboardingManager
        && _onboardingManager->CurrentDailyGiftingOnboardingStep() == DailyGiftingOnboardingStep::OpenDailyGifting;
}

bool ApplicationRootViewModelVeo::ShowTaskListNewGamePointer() const
{
    return _onboardingManager && _onboardingManager->CurrentTaskListNewGameOnboardingStep() == NewGame::NewGameButton;
}

bool ApplicationRootViewModelVeo::ShowTaskListCollectionsPointer() const
{
    return _onboardingManager
        && _onboardingManager->CurrentTaskListCollectionOnboardingStep()
        == TaskListCollectionOnboardingStep::OpenCollections;
}

// True at every step except completion, so it also holds before the new-game phase has begun; it
// says nothing about whether the dialog is showing.
bool ApplicationRootViewModelVeo::ShowTaskListNewGameDimmer() const
{
    return _onboardingManager
        && _onboardingManager->CurrentTaskListNewGameOnboardingStep() != NewGame::OnboardingCompleted;
}

// Dims only for players whom OnFeaturesUpdated sends through the core loop again; for them it
// lasts until that loop is completed a second time.
bool ApplicationRootViewModelVeo::ShowExistingUserDimmer() const
{
    return _onboardingManager && _onboardingManager->IsHomeLobbyV2ExistingUser()
        && _onboardingManager->CurrentCoreLoopOnboardingStep() != Core::OnboardingCompleted;
}

// --- Re-announcement

void ApplicationRootViewModelVeo::Reannounce(std::initializer_list<std::string_view> names)
{
    // Each value is computed at the moment of its announcement, so callers change the state first
    // and call this afterwards. Names go out in the order given.
    const auto& table = GuidancePropertyTable();
    bool taskListDialog = false;
    for (const auto name : names) {
        const auto property = std::find_if(
            table.begin(), table.end(), [name](const GuidanceProperty& entry) { return entry.Name == name; });
        // A name missing from the table is still announced, with an empty value, so its bindings
        // hear of the change but get no result from a getter.
        RaisePropertyChanged(
            name, property == table.end() ? engine::Value() : engine::Value((this->*property->Getter)()));
        taskListDialog = taskListDialog || IsTaskListDialogProperty(name);
    }
    // Runs once after the loop, however many dialog names were given: announcing both the intro
    // dialog and its pointer leads to one decision and one pair of events.
    if (taskListDialog)
        ApplyTaskListDialogHints();
}

void ApplicationRootViewModelVeo::ApplyTaskListDialogHints()
{
    // One decision from all the task-list dialogs together: whichever property a binding happened to read last
    // must not switch the friends screen's hints back on while another dialog is up.
    const bool shown = IsAnyTaskListDialogShown();
    using Position = PallosV2FTUEOrderCanvasEvent::Position;
    // Position and hide flag come from the same decision, so the friends screen's hints are moved
    // and hidden together, and restored together once no task-list dialog is up.
    DomainEvents::Raise(PallosV2FTUEOrderCanvasEvent(shown ? Position::OtherOnboardings : Position::Default));
    if (auto* pallos = CommonServiceFactory::GetSeam<IPallosHints>())
        pallos->SetHideFTUEPallos(shown);
    // Raised after the flag is stored, so a listener that reads HideFTUEPallos in response finds
    // the new decision rather than the previous one.
    DomainEvents::Raise(PallosMessagesRefreshedFTUEEvent::Instance());
}

// --- Dialogs

void ApplicationRootViewModelVeo::Show(const engine::Handle<OnboardingDialogViewModel>& dialog, bool transition)
{
    // The handle is empty when the dialog is not in the scene or has been destroyed; the step is
    // then dropped, not kept for later.
    if (auto* shown = dialog.Get())
        shown->DisplayNextOnboardingStep(transition, false);
}

void ApplicationRootViewModelVeo::SetStep(const engine::Handle<OnboardingDialogViewModel>& dialog, int step)
{
    // Jumps to a numbered step, where Show asks the dialog for its next one. Callers use this when
    // the manager's step must be matched exactly, including after skipped steps.
    if (auto* shown = dialog.Get())
        shown->SetStep(step);
}

// --- The manager's notifications

void ApplicationRootViewModelVeo::OnOnboardingManagerPropertyChanged(const std::string&)
{
    // The property's name is ignored: whatever changed in the manager, these two are recomputed.
    // Through Reannounce this also refreshes the friends screen's hints.
    Reannounce({"ShouldShowTaskListOnboardingDialog", "ShowTaskListOnboardingPointer"});
}

// Turns the notified property name back into its phase and brings that phase's dialogs, pointers
// and dimmers into line with the manager's current step. Cases that return are finished; those
// that break go on to the shared check at the end, which may advance the task-list introduction.
void ApplicationRootViewModelVeo::OnOnboardingPhaseNextStep(const std::string& name)
{
    auto* m = _onboardingManager;
    if (!m)
        return;
    // The table runs from phase to name, so the phase is found by comparing the second members.
    // Other property names of the manager find no match and are ignored.
    const auto& names = IOnboardingManager::PropertyStartNextStepNames();
    const auto match
        = std::find_if(names.begin(), names.end(), [&name](const auto& entry) { return entry.second == name; });
    if (match == names.end())
        return;
    using Position = PallosV2FTUEOrderCanvasEvent::Position;
    // Set by the task-list phases when their guidance gives way; read only after the switch.
    bool closing = false;
    switch (match->first) {
    case OnboardingPhase::CoreLoop: {
        Reannounce({"ShowExistingUserDimmer"});
        const auto s = m->CurrentCoreLoopOnboardingStep();
        // The friends dialog takes its three steps only while it is alive. If it is gone, control
        // passes to the turns-module branch, whose switch does nothing for these steps. Only
        // WaitTurnPushPrompt moves the dialog with a transition.
        if ((s == Core::OnboardingBotWaitForPalloTurn || s == Core::PallosWaitForPalloTurn
                || s == Core::WaitTurnPushPrompt)
            && _onboardingPallosDialog.Get()) {
            Show(_onboardingPallosDialog, s == Core::WaitTurnPushPrompt);
        } else if (_onboardingTurnsModuleDialog.Get()) {
            switch (s) {
            // The welcome is set directly as step 1, so it appears the same wherever the dialog
            // stood; the steps below advance it from its present position.
            case Core::OnboardingBotIntroWelcome:
                SetStep(_onboardingTurnsModuleDialog, 1);
                break;
            case Core::NotStarted:
            case Core::OnboardingBotIntroRealGame:
            case Core::OnboardingBotStartGame:
            case Core::RecommendedGamesHLV2GameOverlay:
            case Core::RecommendedGamesHLV2Pallos:
                Show(_onboardingTurnsModuleDialog, true);
                break;
            case Core::RecommendedGamesPlayCard:
                _showRecommendedGamesCardTutorialPointer = true;
                break;
            default:
                break;
            }
        }
        // Comes after the dialogs have been moved, so a binding that reveals one shows it already
        // on its new step.
        Reannounce({"ShowOnboardingTurnsModulePrompt", "ShouldShowPallosOnboardingDialog"});
        return;
    }
    case OnboardingPhase::DailyGifting: {
        // Gives this phase the position used for other onboardings for as long as it runs; the
        // OnboardingCompleted case puts it back to Default.
        DomainEvents::Raise(PallosV2FTUEOrderCanvasEvent(Position::OtherOnboardings));
        const auto s = m->CurrentDailyGiftingOnboardingStep();
        switch (s) {
        case DailyGiftingOnboardingStep::EnterRewardsTab:
            // The targets must be collected before HighlightNextOnboardingStep is reached below,
            // which does nothing on an empty map.
            InitOnboardingStepHighlight();
            SetStep(_onboardingDailyGiftingDialog, 1);
            Reannounce({"ShowDGOnboardingRewardsTabPointer"});
            RaiseTrigger("RewardsTabStepPosition");
            break;
        case DailyGiftingOnboardingStep::OpenDailyGifting:
            // The goals screen's targets may not be there yet: the step waits for them.
            if (_stepsToHighlight.empty()) {
                // The routine carries out the rest of this step itself, highlight and prompt
                // included, so the return keeps them from also running here, before the targets
                // exist.
                StartCoroutine(GoToOpenDailyGiftingStepWhenReady());
                return;
            }
            Show(_onboardingDailyGiftingDialog, true);
            Reannounce({"ShowDGOnboardingRewardsTabPointer", "ShowDGOnboardingDGButtonPointer"});
            RaiseTrigger("DailyGiftingButtonStepPosition");
            break;
        case DailyGiftingOnboardingStep::OnboardingCompleted:
            Reannounce({"ShowDGOnboardingRewardsTabPointer", "ShowDGOnboardingDGButtonPointer"});
            DomainEvents::Raise(PallosV2FTUEOrderCanvasEvent(Position::Default));
            break;
        default:
            break;
        }
        // On completion there may be no target stored for the step; the call then only resets the
        // earlier highlights.
        HighlightNextOnboardingStep(s);
        Reannounce({"ShowOnboardingDailyGiftingPrompt"});
        return;
    }
    case OnboardingPhase::GiftGrabGold:
        DomainEvents::Raise(PallosV2FTUEOrderCanvasEvent(Position::OtherOnboardings));
        // At completion both events have gone out, and Default must be the last one so that it is
        // the position that remains.
        if (m->CurrentGiftGrabGoldOnboardingStep() == GiftGrabGoldOnboardingStep::OnboardingCompleted)
            DomainEvents::Raise(PallosV2FTUEOrderCanvasEvent(Position::Default));
        return;
    case OnboardingPhase::PallosMessages:
        SetStep(_onboardingPallosMessagesDialog, static_cast<int>(m->CurrentPallosMessagesOnboardingStep()));
        Reannounce({"ShowOnboardingPallosMessagesPrompt", "ShowOnboardingPallosFavouritesPrompt",
            "ShowOnboardingPallieSocialNetworkIcons", "DisableDimmerOnboardingPallosMessagesPrompt"});
        return;
    case OnboardingPhase::TaskListIntroduction:
        StartTaskListIntroduction();
        return;
    case OnboardingPhase::TaskListNewGame: {
        const auto s = m->CurrentTaskListNewGameOnboardingStep();
        // The home-tab dialog is put on its single step only when the player must return to the
        // lobby, while the new-game dialog follows the number of each step.
        if (s == NewGame::MainLobby)
            SetStep(_onboardingTaskListHomeTabEntryDialog, 1);
        SetStep(_onboardingTaskListNewGameDialog, static_cast<int>(s));
        Reannounce({"ShouldShowTaskListNewGameOnboardingDialog", "ShouldShowTaskListHomeTabEntryOnboardingDialog",
            "ShowTaskListNewGamePointer"});
        // Closing is set already at NewGameButton, not only at completion: from there the new-game
        // guidance leads the player, so the opened task list counts as dealt with.
        if (s == NewGame::NewGameButton || s == NewGame::OnboardingCompleted) {
            Reannounce({"ShowTaskListNewGameDimmer"});
            closing = true;
        }
        break;
    }
    case OnboardingPhase::TaskListShowdown:
    case OnboardingPhase::TaskListTournament:
        SetStep(_onboardingTaskListEventsTabEntryDialog, 1);
        Reannounce({"ShouldShowTaskListEventsTabEntryOnboardingDialog"});
        // As the two phases share a dialog, completion of either one counts, whichever of them
        // sent this notification.
        closing = m->CurrentTaskListShowdownOnboardingStep() == TaskListShowdownOnboardingStep::OnboardingCompleted
            || m->CurrentTaskListTournamentOnboardingStep() == TaskListTournamentOnboardingStep::OnboardingCompleted;
        break;
    case OnboardingPhase::TaskListCollection: {
        const auto s = m->CurrentTaskListCollectionOnboardingStep();
        SetStep(_onboardingTaskListCollectionDialog, static_cast<int>(s));
        Reannounce({"ShouldShowTaskListCollectionOnboardingDialog", "ShowTaskListCollectionsPointer"});
        closing = s == TaskListCollectionOnboardingStep::OnboardingCompleted;
        break;
    }
    default:
        return;
    }
    // Advances only from TaskListOpened, so repeated closing notifications have no further effect
    // once the introduction has moved on.
    if (closing && m->CurrentTaskListIntroductionOnboardingStep() == Intro::TaskListOpened)
        Advance(OnboardingPhase::TaskListIntroduction);
}

namespace {

// Returns an empty list both when no goals screen is registered and when the registered one is of
// another class, since the cast of a null pointer is null too. The pointers are raw: callers use
// them at once or store them as handles.
std::vector<OnboardingStepHighlight*> GoalsScreenHighlights()
{
    auto* goals = dynamic_cast<GoalsViewModelVeo*>(CommonServiceFactory::GetServiceIfExists<IGoalsScreen>());
    return goals ? goals->GetComponentsInChildren<OnboardingStepHighlight>(true)
                 : std::vector<OnboardingStepHighlight*> {};
}

} // namespace

// Rebuilds the map from scratch, dropping targets of an earlier goals screen. A highlight of the
// DailyGifting phase with StepInt 2 is stored under the step numbered 2; one with StepInt 3, or of
// another phase, is left out. If two share a number, the later one wins.
void ApplicationRootViewModelVeo::InitOnboardingStepHighlight()
{
    _stepsToHighlight.clear();
    for (auto* highlight : GoalsScreenHighlights())
        if (highlight->Phase == OnboardingPhase::DailyGifting && (highlight->StepInt == 1 || highlight->StepInt == 2))
            _stepsToHighlight[static_cast<DailyGiftingOnboardingStep>(highlight->StepInt)]
                = engine::Handle<OnboardingStepHighlight>(highlight);
}

// Resets every live target before lighting one, so at most one is lit. Lighting needs a stored
// target that is still alive and the daily-gifting dialog; without either, all stay unlit.
void ApplicationRootViewModelVeo::HighlightNextOnboardingStep(DailyGiftingOnboardingStep step)
{
    if (_stepsToHighlight.empty())
        return;
    for (auto& [stored, highlight] : _stepsToHighlight)
        if (auto* live = highlight.Get())
            live->Reset();
    const auto found = _stepsToHighlight.find(step);
    auto* dialog = _onboardingDailyGiftingDialog.Get();
    if (found != _stepsToHighlight.end() && found->second.Get() && dialog)
        found->second.Get()->Highlight(*dialog);
}

// The delayed form of the OpenDailyGifting case, for when no targets were collected. It keeps that
// case's order: dialog, pointers, trigger, highlight, prompt; a change to one belongs in the other
// as well.
engine::Routine ApplicationRootViewModelVeo::GoToOpenDailyGiftingStepWhenReady()
{
    // Polls the goals screen anew each time, so a screen registered after the wait began is found.
    engine::WaitUntil targets([] { return !GoalsScreenHighlights().empty(); });
    co_await targets;
    InitOnboardingStepHighlight();
    Show(_onboardingDailyGiftingDialog, true);
    Reannounce({"ShowDGOnboardingRewardsTabPointer", "ShowDGOnboardingDGButtonPointer"});
    RaiseTrigger("DailyGiftingButtonStepPosition");
    // The highlight follows a frame after the dialog and trigger, so it is applied once they have
    // had a frame to take effect.
    co_await engine::WaitForNextFrame {};
    HighlightNextOnboardingStep(DailyGiftingOnboardingStep::OpenDailyGifting);
    Reannounce({"ShowOnboardingDailyGiftingPrompt"});
}

void ApplicationRootViewModelVeo::StartTaskListIntroduction()
{
    if (!_onboardingManager)
        return;
    const auto step = _onboardingManager->CurrentTaskListIntroductionOnboardingStep();
    SetStep(_onboardingTaskListIntroDialog, static_cast<int>(step));
    Reannounce({"ShouldShowTaskListOnboardingDialog", "ShowTaskListOnboardingPointer"});
    // The idle animation is matched only for the first introduction step, and only if the dialog
    // is really showing; later reminder steps leave the animator alone.
    if (step == Intro::TaskListIntro && ShouldShowTaskListOnboardingDialog())
        StartCoroutine(PlayTaskListIntroductionIdleInStep());
}

// Starts the intro mascot's idle at the point the friends dialog's animation has reached. Both are
// held by handle, because either dialog may be destroyed during the waits.
engine::Routine ApplicationRootViewModelVeo::PlayTaskListIntroductionIdleInStep()
{
    const auto animatorBelow = [](ViewModel* dialog) {
        auto animators
            = dialog ? dialog->GetComponentsInChildren<engine::Animator>(true) : std::vector<engine::Animator*> {};
        // Takes the first animator below the dialog; an absent dialog or one without animators
        // gives an empty handle, which the callers below test.
        return engine::Handle<engine::Animator>(animators.empty() ? nullptr : animators.front());
    };
    const auto intro = animatorBelow(_onboardingTaskListIntroDialog.Get());
    if (!intro.Get())
        co_return;
    // The wait also ends if the animator is destroyed; otherwise the routine would wait for an
    // object that can no longer become active.
    engine::WaitUntil introShown([intro] { return !intro.Get() || intro.Get()->IsActiveAndEnabled(); });
    co_await introShown;
    // Stays 0, the start of the animation, when there is no friends animator or it vanishes during
    // the wait. If the friends animation stands at 0.4, the intro starts at 0.4 as well.
    float normalizedTime = 0;
    if (const auto friends = animatorBelow(_onboardingPallosDialog.Get()); friends.Get()) {
        engine::WaitUntil friendsShown([friends] { return !friends.Get() || friends.Get()->IsActiveAndEnabled(); });
        co_await friendsShown;
        if (auto* live = friends.Get())
            normalizedTime = live->GetCurrentAnimatorStateInfo(0).NormalizedTime;
    }
    // The two mascots' idle animations run in step.
    if (auto* live = intro.Get())
        live->Play("Idle", -1, normalizedTime);
}

void ApplicationRootViewModelVeo::OnOnboardingCompleted(const OnboardingCompletedEvent& completed)
{
    auto* m = _onboardingManager;
    // Leaves early once the introduction is completed, so later completions of other phases do not
    // start the routine again.
    if (!IsActiveAndEnabled() || !m || m->HasCompletedTaskListOnboarding(OnboardingPhase::TaskListIntroduction, false))
        return;
    // Completion of the core loop or of everything always goes on. Another phase, such as
    // DailyGifting, goes on only if the task-list onboarding as a whole is already complete.
    if (completed.PhaseCompleted != OnboardingPhase::CoreLoop && completed.PhaseCompleted != OnboardingPhase::All
        && !m->HasCompletedTaskListOnboarding(OnboardingPhase::All, false))
        return;
    StartCoroutine(AdvanceTaskListIntroductionWhenReady());
}

engine::Routine ApplicationRootViewModelVeo::AdvanceTaskListIntroductionWhenReady()
{
    // The task list takes over once the player is back on the main menu or the new-game overlay.
    engine::WaitUntil ready([] {
        const auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
        const auto* top = stack ? stack->Current() : nullptr;
        // The root is recognised by comparing pointers with the registered service, the overlay by
        // its view-model name. An empty stack keeps the routine waiting.
        return top
            && (top == CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>()
                || IViewModelSceneLoader::ViewModelName(*top) == "NewGameOverlayViewModel");
    });
    co_await ready;
    // Read only after the wait, which can last long enough for the manager to have gone.
    auto* m = _onboardingManager;
    if (!m)
        co_return;
    // A timed-out player is sent straight to NewsfeedReminder instead of the next step in order.
    if (m->TaskListOnboardingTimedOut())
        Advance(OnboardingPhase::TaskListIntroduction, static_cast<int>(Intro::NewsfeedReminder));
    else
        Advance(OnboardingPhase::TaskListIntroduction);
    // If the advance above landed on WaitingForReminder or WaitingForNewsfeedReminder, the wait is
    // already over, as the player is back on a main screen; a second advance leaves the pause.
    if (ShouldShowTaskListOrNewsfeedReminders())
        Advance(OnboardingPhase::TaskListIntroduction);
    // Announced after both advances, so bindings are given the final step and not the pause
    // between.
    Reannounce({"ShouldShowTaskListOnboardingDialog"});
}

void ApplicationRootViewModelVeo::OnFeaturesUpdated()
{
    auto* m = _onboardingManager;
    if (!m || !m->HasCompletedOnboarding(OnboardingPhase::CoreLoop) || !m->HLV2NeedsExistingUserOnboarding())
        return;
    // A player who finished the core loop before the current home lobby existed is walked through it again, without
    // the bot game's introduction.
    m->SetIsHomeLobbyV2ExistingUser(true);
    // The skip, the step and the need for onboarding are all set before CheckStartCoreOnboarding,
    // so the restarted loop begins from NotStarted with the introduction already excluded.
    m->AddCoreLoopOnboardingStepToSkip(Core::OnboardingBotIntroRealGame);
    m->SetCurrentCoreLoopOnboardingStep(Core::NotStarted);
    m->SetNeedsOnboarding(OnboardingPhase::CoreLoop, true);
    CheckStartCoreOnboarding();
}

void ApplicationRootViewModelVeo::OnPallosContentChanged(const PallosContentChangedEvent& changed)
{
    if (changed.VisiblePallosContent == PallosLobbyContents::Favourites && _onboardingManager) {
        // The dialog is set to the step held on entry before the phase advances; in the opposite
        // order it would be given the following step.
        SetStep(_onboardingPallosFavouritesDialog, _onboardingManager->CurrentPallosFavouritesOnboardingStep());
        Advance(OnboardingPhase::PallosFavourites);
    }
    // Runs for every tab, not only Favourites: both prompts depend on the visible tab, so leaving
    // one must switch its prompt off just as entering may switch it on.
    Reannounce({"ShowOnboardingPallosMessagesPrompt", "ShowOnboardingPallosFavouritesPrompt"});
}

} // namespace ruvo::ui

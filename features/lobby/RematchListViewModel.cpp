/*
 * Binds a list of possible opponents, and the entries in it, to services looked up on demand, and
 * turns taps into new games. The screen is pushed by Show, subscribes to refreshes as it
 * transitions in, and reveals its rows once a refresh is reported. Getters compute their values
 * from the services, so a change reaches the view when its property name is announced after the
 * state has moved. Each entry copies its row, works out a status line, and starts a game or a
 * wagered rematch. Callbacks that may outlive their object hold a weak _alive token and check it
 * before touching members.
 */
#include "features/lobby/RematchListViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/DataTransferObjectShims.h"
#include "core/games/RematchListItemData.h"
#include "core/games/StartContext.h"
#include "features/friends/ISocialNetworkManager.h"
#include "features/highrollers/IPVPWageringManager.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/profile/RivalryManager.h"
#include "game/manager/GamesManager.h"
#include "game/manager/RematchListManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"
#include "services/account/AuthenticationManager.h"
#include "services/analytics/FtueV2Event.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/device/DeviceQualityManager.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/BusySpinner.h"
#include "ui/popups/IndeterminateOperation.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>
#include <utility>

namespace ruvo::ui {

namespace {

auto Log()
{
    return LogManager::Instance().GetLogger("RematchListViewModel");
}

// Held as the base component type, which is why Registered casts it back. Start sets it and
// OnDestroy clears it.
engine::Handle<engine::Component> g_registered;

RootViewStack* Stack()
{
    return CommonServiceFactory::GetServiceIfExists<RootViewStack>();
}

// Boxes the first rows up to count. A count above the size is harmless: 13 rows with a count of 10
// give 10 values, 7 rows with the same count give 7. The signed amounts cast for this call must
// not be negative, since they would turn into huge counts and lift the cut.
template<class T> engine::Value Rows(const std::vector<T>& rows, std::size_t count)
{
    engine::Sequence values;
    for (std::size_t i = 0; i < std::min(count, rows.size()); ++i)
        values.push_back(engine::Value::Boxed(rows[i]));
    return engine::Value(std::move(values));
}

// A missing translation falls back to the English text, so callers get a usable string without
// checking.
std::string Localized(const char* key, const char* english, const char* comment)
{
    return LocalizationManager::GetString(key, english, comment).value_or(english);
}

// When the lookup gives nothing, the English template itself is returned, or an empty string if
// the caller passed nullopt for it.
template<class... Args>
std::string Formatted(
    const char* key, const std::optional<std::string>& english, const char* comment, const Args&... args)
{
    return LocalizationManager::GetFormattedString(key, english, comment, args...).value_or(english.value_or(""));
}

} // namespace

// ---- the list screen

void RematchListViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = RematchListViewModel;
    // These strings are the keys Announce looks up, so a renamed entry must be renamed in the
    // Announce calls too. Two names share the HomeLobbyV2OnboardingAnyType getter.
    registry.Define<VM, ViewModel>("RematchListViewModel")
        .Creatable()
        .Property("OnlinePallos", &VM::OnlinePallos)
        .Property("OfflinePallos", &VM::OfflinePallos)
        .Property("SuggestedPallos", &VM::SuggestedPallos)
        .Property("CanSeeMoreOnlinePallos", &VM::CanSeeMoreOnlinePallos)
        .Property("CanSeeMoreOfflinePallos", &VM::CanSeeMoreOfflinePallos)
        .Property("ShowOnlinePallosSection", &VM::ShowOnlinePallosSection)
        .Property("ShowOfflinePallosSection", &VM::ShowOfflinePallosSection)
        .Property("ShowPalloLists", &VM::ShowPalloLists)
        .Property("ShowPalloListsSpinner", &VM::ShowPalloListsSpinner)
        .Property("ShowSearchPallosLists", &VM::ShowSearchPallosLists)
        .Property("ShowMoreOnlinePallosText", &VM::ShowMoreOnlinePallosText)
        .Property("ShowMoreOfflinePallosText", &VM::ShowMoreOfflinePallosText)
        .Property("HomeLobbyV2IsCoreOnboarding", &VM::HomeLobbyV2IsCoreOnboarding)
        .Property("HomeLobbyV2IsTaskListNewGameOnboarding", &VM::HomeLobbyV2IsTaskListNewGameOnboarding)
        .Property("HomeLobbyV2OnboardingAnyType", &VM::HomeLobbyV2OnboardingAnyType)
        .Property("IsHomeLobbyCoreOrNewGameOnboarding", &VM::HomeLobbyV2OnboardingAnyType)
        .Property("HomeLobbyV2OnboardingAnyTypeSearchBarPallos", &VM::HomeLobbyV2OnboardingAnyTypeSearchBarPallos)
        .Property("HomeLobbyV2OnboardingCoreOnlyWithPallos", &VM::HomeLobbyV2OnboardingCoreOnlyWithPallos)
        .Property("ShowNewPallosRematchPrompt", &VM::ShowNewPallosRematchPrompt)
        .Property("IsMatchOfTheDayAvailable", &VM::IsMatchOfTheDayAvailable)
        .Property("IsChatDisabled", &VM::IsChatDisabled)
        .Property("IsMakingGame", &VM::IsMakingGame)
        .Method("NavigateBack", &VM::NavigateBack)
        .Method("OnClickNewPalloMatch", &VM::OnClickNewPalloMatch)
        .Method("CreateSmartMatch", &VM::CreateSmartMatch)
        .Method("OnClickShowMoreOnlinePallos", &VM::OnClickShowMoreOnlinePallos)
        .Method("OnClickShowMoreOfflinePallos", &VM::OnClickShowMoreOfflinePallos);
}

RematchListViewModel::RematchListViewModel() = default;
// Defined here rather than in the header because the header only forward-declares the popup type,
// and destroying the unique_ptr to it needs the complete type.
RematchListViewModel::~RematchListViewModel() = default;

RematchListViewModel* RematchListViewModel::Registered()
{
    // Gives null when nothing is registered, so callers must test the result.
    return dynamic_cast<RematchListViewModel*>(g_registered.Get());
}

void RematchListViewModel::SetRegistered(RematchListViewModel* screen)
{
    g_registered = engine::Handle<engine::Component>(screen);
}

// Looked up on each call and null while the service does not exist. Callers test it and fall back
// to empty lists, zero or doing nothing.
RematchListManager* RematchListViewModel::Rematches() const
{
    return CommonServiceFactory::GetServiceIfExists<RematchListManager>();
}

IOnboardingManager* RematchListViewModel::Onboarding() const
{
    return CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
}

// Reads the current value through the registered getter and raises the change with it. State must
// therefore be updated before the call, or the old value is published. A name that is not
// registered is raised with an empty value.
void RematchListViewModel::Announce(const std::string& name)
{
    const auto* type = engine::TypeRegistry::Shared().Find(typeid(RematchListViewModel));
    const auto* property = type ? type->FindProperty(name) : nullptr;
    RaisePropertyChanged(name, property ? property->Get(*this) : engine::Value {});
}

void RematchListViewModel::Start()
{
    ViewModel::Start();
    SetRegistered(this);
    // The handler captures a bare this, without the _alive check, so OnDestroy has to unregister
    // it. The returned handler is kept for that purpose.
    _rootViewChangedHandler = DomainEvents::RegisterDomainEventHandler<RootViewChangedEvent>(
        std::function<void(const RootViewChangedEvent&)>(
            [this](const RootViewChangedEvent& event) { HandleRootViewChanged(event); }));
    Announce("HomeLobbyV2OnboardingAnyType");
    Announce("HomeLobbyV2OnboardingAnyTypeSearchBarPallos");
    Announce("HomeLobbyV2OnboardingCoreOnlyWithPallos");
}

void RematchListViewModel::OnDestroy()
{
    // Dropped first: the refresh and smart-match callbacks hold weak references to this token and
    // from here on return without touching the screen.
    _alive.reset();
    if (_rootViewChangedHandler)
        DomainEvents::UnregisterDomainEventHandler<RootViewChangedEvent>(*_rootViewChangedHandler);
    _rootViewChangedHandler.reset();
    // The service has a single callback slot, so it is cleared only if this screen still counts
    // itself as subscribed.
    if (_hasSubscribedCallbacks)
        if (auto* rematches = Rematches())
            rematches->OnRematchListRefreshed = nullptr;
    _popup.reset();
    // Another screen may have registered itself in the meantime. Its registration must survive the
    // end of this one.
    if (Registered() == this)
        SetRegistered(nullptr);
    ViewModel::OnDestroy();
}

void RematchListViewModel::Show(std::function<void()> beforePush, bool cleanStack)
{
    // Each showing starts again from ten entries per list, whatever "show more" had reached
    // before.
    _onlinePalloAmountShown = OnlinePalloListIncrement;
    _offlinePalloAmountShown = OfflinePalloListIncrement;
    const auto* authentication = CommonServiceFactory::GetServiceIfExists<AuthenticationManager>();
    auto* rematches = Rematches();
    // An early refresh is made only during onboarding, because then ShowPalloLists is already true
    // and HandleSegueComplete will not ask for one. Outside onboarding the flag cleared below
    // makes HandleSegueComplete do it.
    if (authentication && authentication->IsReadyToPlay() && rematches && rematches->IsReady()
        && HomeLobbyV2OnboardingAnyType())
        rematches->RefreshRematchGameList();
    // Hides lists left over from an earlier showing until OnRematchListRefreshed sets the flag
    // again. During onboarding ShowPalloLists stays true regardless.
    _showPalloLists = false;
    Announce("ShowPalloLists");
    Announce("ShowSearchPallosLists");
    Announce("ShowPalloListsSpinner");
    if (beforePush)
        beforePush();
    auto* stack = Stack();
    // Tested after beforePush, so that action has run even when the screen cannot be pushed.
    if (!stack) {
        Log()->Warn("No navigation stack: the rematch list is not shown");
        return;
    }
    if (cleanStack)
        stack->PushThenRemoveUnspecifiedViews(this, false, true, {}, {});
    else
        stack->Push(this, false, true);
}

// ---- lists

engine::Value RematchListViewModel::OnlinePallos() const
{
    // Without the service the result is an empty sequence, not an empty value, so the binding
    // still receives a list.
    const auto* rematches = Rematches();
    return rematches ? Rows(rematches->OnlinePallos(), static_cast<std::size_t>(_onlinePalloAmountShown))
                     : engine::Value(engine::Sequence {});
}

engine::Value RematchListViewModel::OfflinePallos() const
{
    const auto* rematches = Rematches();
    return rematches ? Rows(rematches->OfflinePallos(), static_cast<std::size_t>(_offlinePalloAmountShown))
                     : engine::Value(engine::Sequence {});
}

engine::Value RematchListViewModel::SuggestedPallos() const
{
    const auto* rematches = Rematches();
    if (!rematches)
        return engine::Value(engine::Sequence {});
    // As rows without a game, so that the same entry shows them.
    std::vector<RematchListItemData> rows;
    // Each row owns its own PalloListItem through a shared pointer, so it does not depend on the
    // service's list staying unchanged.
    for (const auto& pallo : rematches->SuggestedPallos())
        rows.push_back({std::make_shared<PalloListItem>(pallo), nullptr, false});
    return Rows(rows, rows.size());
}

// The number of rows really on screen: with 10 allowed and 4 present it is 4.
// ShowOnlinePallosSection hides its section when this is 0.
int RematchListViewModel::OnlinePallosShown() const
{
    const auto* rematches = Rematches();
    return rematches ? std::min(_onlinePalloAmountShown, static_cast<int>(rematches->OnlinePallos().size())) : 0;
}

int RematchListViewModel::OfflinePallosShown() const
{
    const auto* rematches = Rematches();
    return rematches ? std::min(_offlinePalloAmountShown, static_cast<int>(rematches->OfflinePallos().size())) : 0;
}

// The comparison is strict: with 10 shown, a list of 10 offers nothing more and a list of 11 does.
// Onboarding suppresses the button whatever the length.
bool RematchListViewModel::CanSeeMoreOnlinePallos() const
{
    const auto* rematches = Rematches();
    return rematches && _onlinePalloAmountShown < static_cast<int>(rematches->OnlinePallos().size())
        && !HomeLobbyV2OnboardingAnyType();
}

bool RematchListViewModel::CanSeeMoreOfflinePallos() const
{
    const auto* rematches = Rematches();
    return rematches && _offlinePalloAmountShown < static_cast<int>(rematches->OfflinePallos().size())
        && !HomeLobbyV2OnboardingAnyType();
}

// The search bar and the friends' search are not built yet: the bar is never in its search state.
bool RematchListViewModel::ShowPalloLists() const
{
    return _showPalloLists || HomeLobbyV2OnboardingAnyType();
}

bool RematchListViewModel::ShowPalloListsSpinner() const
{
    return _showPalloLists || HomeLobbyV2OnboardingAnyType();
}

bool RematchListViewModel::ShowSearchPallosLists() const
{
    return false;
}

std::string RematchListViewModel::ShowMoreOnlinePallosText() const
{
    // Names the fixed step of ten, not what is left: with 13 entries and 10 shown it still says
    // 10, although the click adds 3.
    return Formatted("RematchShowMoreOnlinePallos", std::string("Show {0} more results"),
        "Label for the rematch screen button to show extra online pallos.", OnlinePalloListIncrement);
}

std::string RematchListViewModel::ShowMoreOfflinePallosText() const
{
    return Formatted("RematchShowMoreOfflinePallos", std::string("Show {0} more results"),
        "Label for the rematch screen button to show extra offline pallos.", OfflinePalloListIncrement);
}

// Raises the limit by ten but not past the list's length. With 13 entries the limit goes from 10
// to 13, and CanSeeMoreOnlinePallos turns false. If a refresh then brings 25 entries, the limit
// stays 13, the button returns, and the next click gives 23.
void RematchListViewModel::OnClickShowMoreOnlinePallos()
{
    const auto* rematches = Rematches();
    const int length = rematches ? static_cast<int>(rematches->OnlinePallos().size()) : 0;
    _onlinePalloAmountShown = std::min(_onlinePalloAmountShown + OnlinePalloListIncrement, length);
    Announce("OnlinePallos");
    Announce("CanSeeMoreOnlinePallos");
}

void RematchListViewModel::OnClickShowMoreOfflinePallos()
{
    const auto* rematches = Rematches();
    const int length = rematches ? static_cast<int>(rematches->OfflinePallos().size()) : 0;
    _offlinePalloAmountShown = std::min(_offlinePalloAmountShown + OfflinePalloListIncrement, length);
    // Both are announced because the new limit changes the rows and also decides whether the
    // button stays.
    Announce("OfflinePallos");
    Announce("CanSeeMoreOfflinePallos");
}

// Publishes the new rows first and reveals them afterwards. The shown amounts are left alone, so a
// list the player has extended stays extended across a refresh.
void RematchListViewModel::OnRematchListRefreshed()
{
    Announce("OnlinePallos");
    Announce("SuggestedPallos");
    Announce("OfflinePallos");
    Announce("CanSeeMoreOnlinePallos");
    Announce("CanSeeMoreOfflinePallos");
    // Must be set before the two announcements that follow, since Announce reads the getters at
    // once. It stays true until the next Show, which keeps HandleSegueComplete from refreshing
    // again.
    _showPalloLists = true;
    Announce("ShowPalloLists");
    Announce("ShowPalloListsSpinner");
    Announce("ShowOnlinePallosSection");
    Announce("ShowOfflinePallosSection");
}

void RematchListViewModel::RefreshLists()
{
    // The request returns no rows here. They are read from the service when OnRematchListRefreshed
    // announces the lists.
    if (auto* rematches = Rematches())
        rematches->RefreshRematchGameList();
}

// ---- onboarding

bool RematchListViewModel::HomeLobbyV2IsCoreOnboarding() const
{
    // A missing onboarding service counts as no onboarding, so the screen then behaves as the full
    // one.
    const auto* onboarding = Onboarding();
    return onboarding && !onboarding->IsCoreOnboardingComplete();
}

bool RematchListViewModel::HomeLobbyV2IsTaskListNewGameOnboarding() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->TaskListIsInProgress(OnboardingPhase::TaskListNewGame, false);
}

// The switch between the reduced and the full screen: it shows the lists without waiting for a
// refresh, suppresses both "show more" buttons and allows the early refresh in Show.
bool RematchListViewModel::HomeLobbyV2OnboardingAnyType() const
{
    return HomeLobbyV2IsCoreOnboarding() || HomeLobbyV2IsTaskListNewGameOnboarding();
}

bool RematchListViewModel::ShowNewPallosRematchPrompt() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->ShowNewPallosRematchPrompt();
}

void RematchListViewModel::AnnounceOnboarding()
{
    // These getters do not notify on their own when the onboarding service moves, so they are
    // published together after a step changes and whenever the screen transitions in.
    for (const char* name : {"HomeLobbyV2IsCoreOnboarding", "HomeLobbyV2IsTaskListNewGameOnboarding",
             "HomeLobbyV2OnboardingAnyType", "HomeLobbyV2OnboardingAnyTypeSearchBarPallos",
             "HomeLobbyV2OnboardingCoreOnlyWithPallos", "ShowNewPallosRematchPrompt", "IsMatchOfTheDayAvailable"})
        Announce(name);
}

// ---- navigation

void RematchListViewModel::OnWillTransitionIn()
{
    ViewModel::OnWillTransitionIn();
    // Transitions in can repeat without this screen having left in between. The flag keeps the
    // callback from being installed again.
    if (!_hasSubscribedCallbacks) {
        if (auto* rematches = Rematches()) {
            // The service can hold the callback longer than this screen lives. The weak token lets
            // the callback detect that before it uses this.
            std::weak_ptr<bool> alive = _alive;
            rematches->OnRematchListRefreshed = [this, alive] {
                if (!alive.expired())
                    OnRematchListRefreshed();
            };
        }
        _hasSubscribedCallbacks = true;
    }
    AnnounceOnboarding();
}

void RematchListViewModel::OnWillTransitionOut()
{
    ViewModel::OnWillTransitionOut();
    // The screen below handing over to this one fans its transition out to it too: only this screen's own leave
    // ends the subscriptions.
    if (auto* stack = Stack(); stack && stack->GetViewModelOnTop() == this)
        return;
    // Pairs with OnWillTransitionIn: resetting the flag lets the next transition in subscribe
    // again.
    if (_hasSubscribedCallbacks) {
        if (auto* rematches = Rematches())
            rematches->OnRematchListRefreshed = nullptr;
        _hasSubscribedCallbacks = false;
    }
}

void RematchListViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    // A segue may complete while another view lies on top. The hint and the refresh are then left
    // out.
    if (IsActiveAndEnabled() && IsActiveAndOnTopOfViewStack()) {
        if (HomeLobbyV2IsTaskListNewGameOnboarding())
            RaiseTrigger("RematchPallosTaskListPointerBounce");
        // True on the first arrival outside onboarding, as Show cleared the flag. Coming back from
        // a view above finds the lists already shown and keeps them.
        if (!ShowPalloLists())
            RefreshLists();
    }
    // Runs outside the condition above, so whichever segue completes, the button is released.
    // After a smart match this is what ends the making-game state.
    SetIsMakingGame(false);
}

void RematchListViewModel::HandleRootViewChanged(const RootViewChangedEvent& event)
{
    // Back on this screen from anywhere: the lists show again (the search bar, once built, is reset here too,
    // except on the way back from a friend's profile).
    if (event.NewView == this && event.PoppedView) {
        Announce("ShowPalloLists");
        Announce("ShowSearchPallosLists");
    }
}

void RematchListViewModel::NavigateBack()
{
    // A second tap while the screen is already moving would otherwise pop another view.
    if (IsTransitioning())
        return;
    RaiseTrigger("HeaderButton");
    if (auto* stack = Stack())
        stack->Pop();
}

// ---- smart match

void RematchListViewModel::SetIsMakingGame(bool making)
{
    // Announces real changes only. HandleSegueComplete calls this with false each time, mostly
    // with nothing to change.
    if (_isMakingGame == making)
        return;
    _isMakingGame = making;
    Announce("IsMakingGame");
}

void RematchListViewModel::OnClickNewPalloMatch()
{
    // The funnel event belongs to this one onboarding step. At other steps, or without the
    // service, the tap goes straight on to the match.
    if (const auto* onboarding = Onboarding(); onboarding
        && onboarding->CurrentCoreLoopOnboardingStep() == CoreLoopOnboardingStep::RecommendedGamesHLV2Pallos) {
        FtueV2Event event;
        event.Flow = "core_onboarding";
        event.Step = "match_me";
        DomainEvents::Raise(event);
    }
    CreateSmartMatch();
}

void RematchListViewModel::CreateSmartMatch()
{
    // Two guards cover one attempt from start to end: _popup is set while the request is pending,
    // and _isMakingGame from the arrival of the game until a segue completes. A tap during either
    // does nothing.
    if (!IsActiveAndEnabled() || !IsActiveAndOnTopOfViewStack() || IsTransitioning() || _isMakingGame || _popup)
        return;
    // Checked before the popup is made, because with no request there would be no callback to take
    // the popup down.
    auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    if (!games) {
        Log()->Warn("No games manager: the smart match is not made");
        return;
    }
    _popup = std::make_unique<IndeterminateOperationPopup>(
        Localized("SearchingPalloUsername", "Searching...", "Shown while no opponent is found"), true);
    std::weak_ptr<bool> alive = _alive;
    games->CreateRandomGame(StartContext::MainLobbyNewGamePlayOrvanta, AppConfig::PreferBots, false,
        [this, alive, games](const ErrorPtr&, const std::shared_ptr<GameGetResponse>& game) {
            // The screen was destroyed while the request was pending. Its popup went with it in
            // OnDestroy, and the game is not opened from here.
            if (alive.expired())
                return;
            // The error is not examined: no game means failure. Removing the popup, with
            // _isMakingGame still false, lets the player try again.
            if (!game) {
                _popup.reset();
                return;
            }
            // Set before the popup is released, so there is no moment in which neither guard of
            // CreateSmartMatch holds.
            SetIsMakingGame(true);
            if (auto* onboarding = Onboarding()) {
                if (onboarding->CurrentTaskListNewGameOnboardingStep() == TaskListNewGameOnboardingStep::MatchMeButton)
                    onboarding->AdvanceToNextStep(OnboardingPhase::TaskListNewGame, true, false, -1);
                // Core onboarding is tested first, so when both kinds are in progress this branch
                // advances the core loop and the task-list branch is skipped.
                if (HomeLobbyV2IsCoreOnboarding()) {
                    onboarding->AdvanceToNextStep(OnboardingPhase::CoreLoop, true, false, -1);
                    // Announced after the step has advanced, because the getters ask the
                    // onboarding service for its present state.
                    AnnounceOnboarding();
                } else if (HomeLobbyV2IsTaskListNewGameOnboarding()) {
                    onboarding->AdvanceToNextStep(OnboardingPhase::TaskListNewGame, true, false, -1);
                    AnnounceOnboarding();
                }
            }
            // The searching popup comes down before the game is opened, so it does not stay over
            // the game.
            _popup.reset();
            games->TryToOpenGame(game, {}, false);
        });
}

// ---- one entry

void RematchListItemViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = RematchListItemViewModel;
    registry.Define<VM, ViewModel>("RematchListItemViewModel")
        .Creatable()
        .Property("PalloName", &VM::PalloName)
        .Property("PalloInitial", &VM::PalloInitial)
        .Property("DynamicMessage", &VM::DynamicMessage)
        .Property("IsFacebookFriend", &VM::IsFacebookFriend)
        .Property("ShouldShowHRRematchButton", &VM::ShouldShowHRRematchButton)
        .Property("IsHighRollersGame", &VM::IsHighRollersGame)
        .Property("IsLoading", &VM::IsLoading)
        .Property("PlayerDto", &VM::PlayerDtoValue)
        .Method("PlayGame", &VM::PlayGame);
}

RematchListItemViewModel::RematchListItemViewModel() = default;
// Ends an operation still running when the entry goes. The game callback in PlayGame cannot do it
// any more, since it returns once _alive has expired.
RematchListItemViewModel::~RematchListItemViewModel()
{
    IndeterminateOperation::End(_indeterminateOperation);
}

// Keeps its own copy of the row, so later changes to the boxed value do not reach the entry. Other
// data leaves a null pointer, which the getters answer with empty or false.
void RematchListItemViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* row = data.TryGet<RematchListItemData>();
    _rematchListItemData = row ? std::make_shared<const RematchListItemData>(*row) : nullptr;
    Initialize();
}

void RematchListItemViewModel::Initialize()
{
    // A pooled entry may have shown another friend: its line and any rivalry answer still due go with it.
    ++_generation;
    // Also needed for the new line to be computed at all, since ComputeDynamicMessage returns at
    // once when a message is present.
    _dynamicMessage.clear();
    _playerDto.reset();
    ResetAvatars();
    if (_rematchListItemData && _rematchListItemData->Pallo) {
        _playerDto = DataTransferObjectShims::PalloListItemToPlayerDto(_rematchListItemData->Pallo.get());
        // On slow devices the line stays empty, which saves both the walk through the games and
        // the rivalry request for each entry.
        if (!DeviceQualityManager::IsSlowDevice())
            ComputeDynamicMessage();
    }
    // Raised last, once the player record and a message computed on the spot are in place. A
    // rivalry answer that comes later raises its own change.
    RaiseAllPropertiesChanged();
}

void RematchListItemViewModel::ResetAvatars()
{
    for (auto* avatar : GetComponentsInChildren<AvatarViewModelVeo>(true))
        avatar->Reset();
}

void RematchListItemViewModel::OnContentVisible()
{
    ViewModel::OnContentVisible();
    // OnContentHidden has reset the avatars, so everything is raised again to let the bindings
    // fill the entry anew.
    RaiseAllPropertiesChanged();
}

void RematchListItemViewModel::OnContentHidden()
{
    ViewModel::OnContentHidden();
    ResetAvatars();
}

std::string RematchListItemViewModel::PalloName() const
{
    if (!_rematchListItemData || !_rematchListItemData->Pallo)
        return {};
    // The name is the friend's own text: escaped so that it shows as written.
    return uikit::RichText::Escape(_rematchListItemData->Pallo->DisplayName.value_or(""));
}

std::string RematchListItemViewModel::PalloInitial() const
{
    if (!_rematchListItemData || !_rematchListItemData->Pallo)
        return {};
    const auto name = _rematchListItemData->Pallo->DisplayName.value_or("");
    if (name.empty())
        return {};
    // The conversion to unsigned matters: toupper has undefined behaviour for negative values,
    // which a plain char above 0x7F can have.
    const auto first = static_cast<unsigned char>(name[0]);
    // Only the first byte is examined. A byte from 0x80 up is not ASCII and may be just part of a
    // character, so no initial is given: "ada" gives "A", while a UTF-8 name starting with an
    // accented letter gives an empty string.
    if (first >= 0x80)
        return {};
    return std::string(1, static_cast<char>(std::toupper(first)));
}

bool RematchListItemViewModel::IsHighRollersGame() const
{
    return _rematchListItemData && _rematchListItemData->IsHighRollersGame;
}

engine::Value RematchListItemViewModel::PlayerDtoValue() const
{
    // Without a player an empty value is returned instead of a boxed null pointer.
    return _playerDto ? engine::Value::Boxed(_playerDto) : engine::Value {};
}

bool RematchListItemViewModel::IsFacebookFriend() const
{
    const auto* social = CommonServiceFactory::GetServiceIfExists<ISocialNetworkManager>();
    // Not being connected counts as not a friend, and the friend ids are not fetched in that case.
    if (!_rematchListItemData || !_rematchListItemData->Pallo || !social || !social->IsConnected())
        return false;
    const auto friends = social->FriendUserIds();
    return std::find(friends.begin(), friends.end(), _rematchListItemData->Pallo->Id) != friends.end();
}

bool RematchListItemViewModel::ShouldShowHRRematchButton() const
{
    // The button needs a tier to play for, so a row without a game, without a tier key or with an
    // empty one is ruled out before the wagering service is asked.
    if (!_rematchListItemData || !_rematchListItemData->GameSummary || !_rematchListItemData->GameSummary->TierKey
        || _rematchListItemData->GameSummary->TierKey->empty())
        return false;
    const auto* wagering = CommonServiceFactory::GetServiceIfExists<IPVPWageringManager>();
    return wagering
        && !wagering->CheckTierExpiredOrPlayerHasAllVanityItems(*_rematchListItemData->GameSummary->TierKey);
}

// Expects the row and its friend to be present, which Initialize checks before calling. It sets
// the line at once when there is no rivalry service, and otherwise when the answer arrives.
void RematchListItemViewModel::ComputeDynamicMessage()
{
    if (!_dynamicMessage.empty())
        return;
    const auto friendId = _rematchListItemData->Pallo->Id;
    // Counts the unfinished games against this friend and notes whether one of them waits for the
    // player. Of three games, one finished and one of the others on the player's turn, the count
    // is 2 and yourTurn is true, which reads "Currently Playing 2 Games- Your Turn".
    int count = 0;
    bool yourTurn = false;
    if (const auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>())
        for (const auto& game : games->GameSummaries())
            if (game && game->OpponentUserId == friendId && !game->IsGameOver()) {
                ++count;
                yourTurn = yourTurn || game->IsYourTurn;
            }
    // Captures by value because the rivalry callback may run it after this method has returned.
    // The numbers are those at the time of the request.
    const auto fallback = [count, yourTurn] {
        if (count > 0 && yourTurn)
            return Formatted("PalloRematchSubtitleYourTurn", std::string("Currently Playing {0} Games- Your Turn"),
                "Subtitle under a pallo in rematch view, and it's your turn.", count);
        return Formatted("StartNewGame", std::nullopt, "", count);
    };
    auto* rivalries = CommonServiceFactory::GetServiceIfExists<IRivalryManager>();
    if (!rivalries) {
        _dynamicMessage = fallback();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // A copy to compare with later: if the request leaves at generation 3 and SetData moves the
    // entry to 4, the answer still carries 3 and is dropped.
    const auto generation = _generation;
    rivalries->GetRivalryDataAsync(
        std::to_string(friendId), [this, alive, generation, fallback](const std::shared_ptr<RivalryDto>& rivalry) {
            // Dropped when the entry has gone or shows another friend since.
            if (alive.expired() || generation != _generation)
                return;
            // The bonus line is for level 0 with a non-empty track whose first entry is completed.
            // The empty test must precede front, which is undefined on an empty container. A null
            // answer falls through to the ordinary line.
            if (rivalry && rivalry->Level == 0 && rivalry->Track && !rivalry->Track->empty()
                && rivalry->Track->front().Completed) {
                // A track of 5 with 2 completed games leaves 3. Both sides are made int first, so
                // the subtraction is signed.
                const auto remaining
                    = static_cast<int>(rivalry->Track->size()) - static_cast<int>(CompletedGamesInTrack(*rivalry));
                // The reward is taken from the last entry of the track. A quantity of 50 with the
                // key "coins" reads "50 coins", and no reward leaves the text empty.
                const auto& reward = rivalry->Track->back().Reward;
                const std::string rewardText = reward
                    ? std::to_string(static_cast<int>(reward->Quantity)) + " " + reward->CommodityKey.value_or("")
                    : std::string();
                _dynamicMessage = Formatted("PalloRematchSubtitleRivalryBonus",
                    std::string("Complete {0} more games for a First Time Rival Reward: {1}"),
                    "Subtitle under a pallo in rematch view", remaining, rewardText);
            } else {
                _dynamicMessage = fallback();
            }
            // Initialize may have raised its changes long before this answer, so the new line has
            // to be announced by itself.
            RaisePropertyChanged("DynamicMessage", engine::Value(_dynamicMessage));
        });
}

void RematchListItemViewModel::PlayGame()
{
    // The running operation doubles as the guard against a second tap, and IsLoading reports the
    // same pointer.
    if (!_rematchListItemData || !_rematchListItemData->Pallo || _indeterminateOperation)
        return;
    if (!_rematchListItemData->IsHighRollersGame) {
        auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
        if (!games)
            return;
        IndeterminateOperation::Start(_indeterminateOperation);
        RaisePropertyChanged("IsLoading", engine::Value(true));
        std::weak_ptr<bool> alive = _alive;
        // The callback carries no result, so loading ends the same way whether or not a game was
        // opened.
        games->CreateAndShowGame(
            _rematchListItemData->Pallo->Id, StartContext::MainLobbyNewGamePlayOrvanta, [this, alive] {
                // The destructor has already ended the operation in this case.
                if (alive.expired())
                    return;
                IndeterminateOperation::End(_indeterminateOperation);
                RaisePropertyChanged("IsLoading", engine::Value(false));
            });
        return;
    }
    const auto& summary = _rematchListItemData->GameSummary;
    auto* wagering = CommonServiceFactory::GetServiceIfExists<IPVPWageringManager>();
    // A wagered rematch needs the earlier game's tier key. Without it the tap does nothing, and no
    // ordinary game is started in its place.
    if (!wagering || !summary || !summary->TierKey)
        return;
    const auto tier = wagering->GetTierFromTierKey(*summary->TierKey);
    if (!tier)
        return;
    // Set before the procedure starts, so that the context is in place when it runs. This path
    // does not use _indeterminateOperation, so the entry shows no loading state for it.
    wagering->SetStartContext(StartContext::RematchList);
    wagering->StartRematchProcedure(_playerDto, tier, {}, {}, false, {});
}

} // namespace ruvo::ui

/*
 * Decides when the end-of-turn overlay shows and which games its strip offers. The subscriptions
 * made in OnLoaded lead mostly to UpdateEotoVisibility, which compares a freshly computed
 * ShouldShowEoto with the stored _isShowingEoto and acts only when they differ. ShowAction then
 * runs at once or after the spin, announces the properties and starts the slide-in. Separately,
 * RetrieveAllGames fills the retrievers listed by DefineRetrievers under one shared cap, and
 * StripGames joins their results. The handlers capture this, so OnDestroy has to undo them.
 */
#include "features/lobby/EndOfTurnOverlayViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/lobby/TurnCardEvents.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/treeclimb/ITreeClimbManager.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/RematchListManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/scroll/ScrollBindings.h"

#include <algorithm>

namespace ruvo::ui {

void EndOfTurnOverlayViewModelVeo::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(GameCellCollectionViewModel)))
        GameCellCollectionViewModel::Register(registry);
    using E = EndOfTurnOverlayViewModelVeo;
    registry.Define<E, GameCellCollectionViewModel>("EndOfTurnOverlayViewModelVeo")
        .Creatable()
        .Method("OnLoaded", &E::OnLoaded)
        .Method("GoToHomeScreen", &E::GoToHomeScreen)
        .Method("OpenPallos", &E::OpenPallos)
        .Method("TriggerEndOfTurnOverlayScrimShownEvent", &E::TriggerEndOfTurnOverlayScrimShownEvent)
        .Property("ShouldShowEoto", &E::ShouldShowEoto)
        .Property("IsEndOfTurn", &E::IsEndOfTurn)
        .Property("IsRematchAvailable", &E::IsRematchAvailable)
        .Property("StripGames", &E::StripGames);
}

std::shared_ptr<ruvo::Gameboard> EndOfTurnOverlayViewModelVeo::Gameboard() const
{
    const auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    return service ? service->CurrentGameboard() : nullptr;
}

// The board's turn flag alone is not enough: its screen has to be visible too, so a board the
// service holds while its screen is hidden does not count. A missing board, service or screen
// gives false.
bool EndOfTurnOverlayViewModelVeo::IsEndOfTurn() const
{
    const auto board = Gameboard();
    if (!board || board->IsPlayerTurn())
        return false;
    const auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    const auto* screen = service ? dynamic_cast<const ViewModel*>(service->GameboardViewModel()) : nullptr;
    return screen && screen->IsVisibleInHierarchy();
}

bool EndOfTurnOverlayViewModelVeo::ShouldShowEoto() const
{
    if (!IsEndOfTurn())
        return false;
    const auto* onboarding = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
    const auto board = Gameboard();
    // The board needs no null check here, as IsEndOfTurn is true only with a board. Without an
    // onboarding manager nothing holds the overlay back, whereas IsRematchAvailable is false
    // without one.
    return (!onboarding || onboarding->ShouldShowEoto()) && !board->IsOnboardingBotGame() && !board->IsGameOver();
}

bool EndOfTurnOverlayViewModelVeo::IsRematchAvailable() const
{
    const auto* onboarding = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
    const auto board = Gameboard();
    return onboarding && onboarding->ShowRematchCard() && board && board->GameType() == GameType::PvP;
}

bool EndOfTurnOverlayViewModelVeo::CoreLoopOnboardingInProgress() const
{
    const auto* onboarding = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
    return onboarding && onboarding->OnboardingIsInProgress(OnboardingPhase::CoreLoop, true);
}

// --- Loading and visibility

void EndOfTurnOverlayViewModelVeo::OnLoaded()
{
    if (auto* board = GetGameObject().GetComponentInParent<CommonGameboardViewModel>(true)) {
        const auto token = board->WillTransitionIn.Subscribe([this] { UpdateEotoVisibility(false); });
        // The handle is resolved again on undo, so a board destroyed before this overlay is passed
        // over.
        _unsubscribe.push_back([handle = engine::Handle<engine::Component>(board), token] {
            if (auto* screen = dynamic_cast<CommonGameboardViewModel*>(handle.Get()))
                screen->WillTransitionIn.Unsubscribe(token);
        });
    }
    if (auto* onboarding = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>()) {
        std::string coreLoop;
        for (const auto& [phase, name] : IOnboardingManager::PropertyStartNextStepNames())
            if (phase == OnboardingPhase::CoreLoop)
                coreLoop = name;
        const auto token = onboarding->SubscribePropertyChanged([this, coreLoop](const std::string& property) {
            if (property == coreLoop)
                UpdateEotoVisibility(false);
        });
        _unsubscribe.push_back([token] {
            if (auto* manager = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>())
                manager->UnsubscribePropertyChanged(token);
        });
    }
    // Without the cards container no animator is kept, and showing and hiding then change the
    // property without firing triggers.
    if (gameCardsContainer.Get())
        _animator = engine::Handle<engine::Component>(GetGameObject().GetComponent<engine::Animator>());
    _onVisibility = DomainEvents::RegisterDomainEventHandler<UpdateEotoVisibilityEvent>(
        [this](const UpdateEotoVisibilityEvent& event) { UpdateEotoVisibility(event.SkipWaitForAdvert); });
    auto order = DomainEvents::RegisterDomainEventHandler<TurnCardOrderEvent>(
        [this](const TurnCardOrderEvent&) { RetrieveAllGames(); });
    _unsubscribe.push_back([order] { DomainEvents::UnregisterDomainEventHandler<TurnCardOrderEvent>(*order); });
    auto refresh
        = DomainEvents::RegisterDomainEventHandler<GameboardRefreshEvent>([this](const GameboardRefreshEvent&) {
              // IsEndOfTurn and IsRematchAvailable are computed when read, so the bindings need
              // the announcement that follows even when the visibility did not change.
              UpdateEotoVisibility(false);
              RaiseAllPropertiesChanged();
          });
    _unsubscribe.push_back([refresh] { DomainEvents::UnregisterDomainEventHandler<GameboardRefreshEvent>(*refresh); });
}

void EndOfTurnOverlayViewModelVeo::OnDestroy()
{
    if (_onVisibility)
        DomainEvents::UnregisterDomainEventHandler<UpdateEotoVisibilityEvent>(*_onVisibility);
    _onVisibility = nullptr;
    for (auto& unsubscribe : _unsubscribe)
        unsubscribe();
    _unsubscribe.clear();
    GameCellCollectionViewModel::OnDestroy();
}

// Works on changes only. If three refreshes in a row find that the overlay should show, the first
// starts the show and the other two do nothing; the next one that finds otherwise hides it once.
void EndOfTurnOverlayViewModelVeo::UpdateEotoVisibility(bool skipWaitForAdvert)
{
    const bool shouldShow = ShouldShowEoto();
    if (shouldShow && !_isShowingEoto) {
        // Set before the show has run, so that further updates do not queue it again while it
        // waits.
        _isShowingEoto = true;
        const auto board = Gameboard();
        auto* sequencer = ActionSequencer::Instance();
        // What the flag skips here is the wait for the submission animation. Without a sequencer
        // there is no queue to wait in, and the overlay shows at once.
        if (!skipWaitForAdvert && board && board->IsSubmissionAnimationInProgress() && sequencer) {
            // Both the spin and the time-out may run the show; whichever comes second finds it done.
            auto done = std::make_shared<bool>(false);
            auto weak = std::weak_ptr<EndOfTurnOverlayViewModelVeo>(
                std::static_pointer_cast<EndOfTurnOverlayViewModelVeo>(shared_from_this()));
            // Holds the overlay weakly, since the deferred call can outlive it; an overlay that is
            // gone counts as done.
            auto show = [weak, done] {
                if (*done)
                    return true;
                *done = true;
                auto self = weak.lock();
                return !self || self->IsMarkedDestroyed() || self->ShowAction();
            };
            sequencer->QueueNewActionIfOrWhenQueuedActionIsQueued(
                ShowEotoActionName, ActionSequencer::ActionQueueType::GameboardMainQueue, show, SpinActionName, this);
            // Keeps the overlay from waiting without end when the spin action is not queued.
            TandriApplication::Defer([show] { show(); }, SpinWaitLimitSeconds);
        } else {
            ShowAction();
        }
    } else if (!shouldShow && _isShowingEoto) {
        _isShowingEoto = false;
        RaisePropertyChanged("ShouldShowEoto", false);
        // PreIn is sent only after an In, so a show dropped before its slide-in leaves the
        // animator alone.
        if (auto* animator = dynamic_cast<engine::Animator*>(_animator.Get()); animator && _slideInTriggered) {
            animator->SetTrigger("PreIn");
            _slideInTriggered = false;
        }
    }
}

bool EndOfTurnOverlayViewModelVeo::ShowAction()
{
    // The turn may have changed while the action waited, so the condition is asked again.
    if (!ShouldShowEoto())
        return true;
    RaisePropertyChanged("ShouldShowEoto", true);
    _isShowingEoto = true;
    // StripGames is empty until this is set, so it must come before the announcement that makes
    // the bindings read the list.
    _hasTransitionedIn = true;
    RaiseAllPropertiesChanged();
    if (auto* animator = dynamic_cast<engine::Animator*>(_animator.Get()); animator && !_slideInTriggered) {
        animator->SetTrigger("In");
        _slideInTriggered = true;
        if (ShouldShowEoto()) {
            auto* container = gameCardsContainer.Get();
            if (auto* reset = container ? container->GetComponentInChildren<ResetScrollOnEnable>(true) : nullptr)
                reset->HandleViewOpened();
        }
    }
    return true;
}

// --- Retrievers

void EndOfTurnOverlayViewModelVeo::DefineRetrievers()
{
    GameCellCollectionViewModel::DefineRetrievers();
    // Tree-climb games are resumed only while a climb runs; without one the slot keeps its empty retriever.
    const auto* treeClimb = CommonServiceFactory::GetSeam<ITreeClimbManager>();
    if (const auto climb = treeClimb ? treeClimb->CurrentTreeClimb() : nullptr; climb && _gamesManager) {
        // This must happen before the list below is built, because the list copies the pointers.
        // The key is captured by value, so the filter does not depend on the climb staying alive.
        _resumeTreeClimbGamesRetriever = std::make_shared<RegularGamesRetriever>(
            _gamesManager, [key = climb->Key](const GameInfoDto& game) { return game.TreeClimbKey == key; });
    }
    // The order is both the order of the strip and the priority, as earlier retrievers draw on the
    // shared cap first.
    _gamesRetrievers = {_activeWageringGamesRetriever, _activeRegularPvpGamesRetriever, _resumeTreeClimbGamesRetriever,
        _resumeTournamentXGamesRetriever, _victoryRushGamesRetriever, _resumeDMSGamesRetriever,
        _challengedWageringGamesRetriever, _challengedRegularPvpGamesRetriever, _matchOfTheDayGamesRetriever,
        _newDMSGamesRetriever, _feastGamesRetriever, _dwGamesRetriever, _gameNightGamesRetriever};
}

// With 3 places left, a retriever that returns 2 leaves 1 for the next; if that one returns 1, the
// rest are asked for 0. They are still called, because StripGames reads the games of each
// retriever.
void EndOfTurnOverlayViewModelVeo::RetrieveAllGames()
{
    // Signed, so that a retriever returning more than it was asked for makes the budget negative
    // instead of wrapping round.
    std::int64_t budget = GameCellCap;
    for (const auto& retriever : _gamesRetrievers) {
        if (budget < 1) {
            retriever->Retrieve(0);
            continue;
        }
        // New DMS games take at most one place, however much room is left.
        const std::size_t asked = retriever == _newDMSGamesRetriever ? 1 : static_cast<std::size_t>(budget);
        budget -= static_cast<std::int64_t>(retriever->Retrieve(asked));
    }
    RaiseAllPropertiesChanged();
}

engine::Value EndOfTurnOverlayViewModelVeo::StripGames() const
{
    engine::Sequence games;
    if (!_hasTransitionedIn)
        return engine::Value(std::move(games));
    for (const auto& retriever : _gamesRetrievers)
        for (const auto& game : retriever->Games)
            games.push_back(engine::Value::Boxed(game));
    return engine::Value(std::move(games));
}

// --- Commands

void EndOfTurnOverlayViewModelVeo::GoToHomeScreen()
{
    // The button does nothing while the core-loop onboarding runs; OpenPallos keeps the same rule.
    if (CoreLoopOnboardingInProgress())
        return;
    if (auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>())
        root->PopToMainLobby();
}

void EndOfTurnOverlayViewModelVeo::OpenPallos()
{
    if (CoreLoopOnboardingInProgress())
        return;
    if (auto* rematch = CommonServiceFactory::GetServiceIfExists<RematchListManager>())
        rematch->OpenRematchPallos({}, false);
}

void EndOfTurnOverlayViewModelVeo::TriggerEndOfTurnOverlayScrimShownEvent()
{
    DomainEvents::Raise(EndOfTurnOverlayScrimShownEvent::Instance());
}

void EndOfTurnOverlayViewModelVeo::SetupScrollRect(bool onboarding)
{
    auto* container = gameCardsContainer.Get();
    auto* strip = container ? container->GetComponentInChildren<uikit::ScrollRect>(true) : nullptr;
    auto* card = newGameCard.Get();
    if (!strip || !card)
        return;
    // The canvas is added on the first call and reused later. During onboarding the new-game card
    // sorts at 100 and the strip does not scroll sideways; a call with false puts back 0 and the
    // scrolling.
    auto* canvas = card->GetComponent<uikit::Canvas>();
    if (!canvas)
        canvas = &card->AddComponent<uikit::Canvas>();
    canvas->OverrideSorting = true;
    canvas->SortingOrder = onboarding ? 100 : 0;
    strip->Horizontal = !onboarding;
}

} // namespace ruvo::ui

/*
 * Fills the lists of open games that bindings show as cells. Start finds the games manager,
 * subscribes to its changes, builds the head-to-head retrievers and runs a first retrieval; a
 * later change runs RetrieveAllGames again through that subscription. Results stay in the
 * retrievers until a property getter has ListOf copy them into a bindable sequence. The manager
 * must be found before DefineRetrievers, which hands its pointer to the new retrievers. OnDestroy
 * runs the stored undo actions, so the manager is not left with a callback into a dead view.
 */
#include "features/lobby/GameCellCollectionViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/lobby/NewGameOverlayViewModel.h"
#include "features/onboarding/IOnboardingManager.h"
#include "game/model/GameSummaryHelpers.h"
#include "platform/engine/Reflection.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "services/features/FeatureService.h"

namespace ruvo::ui {

void GameCellCollectionViewModel::Register(engine::TypeRegistry& registry)
{
    using G = GameCellCollectionViewModel;
    // Both the lobby's scenes and the end-of-turn overlay bring it.
    if (registry.Find(typeid(G)))
        return;
    registry.Define<G, ViewModel>("GameCellCollectionViewModel")
        .Property("ActiveWageringGames", &G::ActiveWageringGames)
        .Property("ActiveRegularPvpGames", &G::ActiveRegularPvpGames)
        .Property("ChallengedWageringGames", &G::ChallengedWageringGames)
        .Property("ChallengedRegularPvpGames", &G::ChallengedRegularPvpGames)
        .Property("ResumeTreeClimbGames", &G::ResumeTreeClimbGames)
        .Property("TimedEntryGames", &G::TimedEntryGames)
        .Property("RegularPvPGames", &G::RegularPvPGames)
        .Property("HasTimedEntryGames", &G::HasTimedEntryGames)
        .Property("HasRegularPvPGames", &G::HasRegularPvPGames)
        .Property("ResumeDMSGames", &G::ResumeDMSGames)
        .Property("NewDMSGames", &G::NewDMSGames)
        .Property("HasResumeDMSGames", &G::HasResumeDMSGames)
        .Property("HasNewDMSGames", &G::HasNewDMSGames)
        .Property("IsTournamentsXEnabled", &G::IsTournamentsXEnabled)
        .Property("TournamentsXGames", &G::TournamentsXGames)
        .Property("NewTournamentsXGames", &G::NewTournamentsXGames)
        .Property("VictoryRushGames", &G::VictoryRushGames)
        .Property("ZaveVirerGames", &G::ZaveVirerGames)
        .Property("FeastGames", &G::FeastGames)
        .Property("GameNightGames", &G::GameNightGames)
        .Property("IsMatchOfTheDayAvailable", &G::IsMatchOfTheDayAvailable)
        .Property("ShouldShowButtonSparkles", &G::ShouldShowButtonSparkles)
        .Property("IsSimpleUx", &G::IsSimpleUx)
        .Method("GoToNewGameScreen", &G::GoToNewGameScreen);
}

bool GameCellCollectionViewModel::HasNewDMSGames() const
{
    // The null test comes first because this class leaves the onboarding service unset, and the
    // lock is tested before the list.
    return _onboardingManager && _onboardingManager->DmsUnlocked() && !_newDMSGamesRetriever->Games.empty();
}

bool GameCellCollectionViewModel::IsTournamentsXEnabled() const
{
    return FeatureService::Instance().HasFeature("TournamentsX");
}

engine::Value GameCellCollectionViewModel::TournamentsXGames() const
{
    // A null retriever makes ListOf return an empty sequence, so a binding gets a list whether the
    // feature is on or off.
    return IsTournamentsXEnabled() ? ListOf(_resumeTournamentXGamesRetriever) : ListOf(nullptr);
}

engine::Value GameCellCollectionViewModel::NewTournamentsXGames() const
{
    return IsTournamentsXEnabled() ? ListOf(_newTournamentXGamesRetriever) : ListOf(nullptr);
}

void GameCellCollectionViewModel::GoToNewGameScreen()
{
    DomainEvents::Raise(CloseGameBoardMenuEvent {});
    NewGameOverlayViewModel::Open(
        NewGameOverlayViewModel::InvokedFromEoto, &GameCellCollectionViewModel::ShowNewGameOverlay);
}

void GameCellCollectionViewModel::ShowNewGameOverlay(NewGameOverlayViewModel& overlay)
{
    overlay.SetInvokedFrom(NewGameOverlayViewModel::InvokedFromEoto);
    UXV5AnalyticsEvent event;
    event.ScreenType = "gameboard";
    event.ModuleName = "eoto";
    event.CardType = "new_game_overlay";
    event.ActionType = "click";
    DomainEvents::Raise(event);
}

bool GameCellCollectionViewModel::IsChallenge(const GameInfoDto& game)
{
    // A Requested game without a LastMoveDate is no challenge: the player's own fresh invitation
    // therefore lands among the active games.
    return game.Status == GameStatus::Requested && game.LastMoveDate.has_value();
}

void GameCellCollectionViewModel::Start()
{
    ViewModel::Start();
    _gamesManager = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    if (_gamesManager) {
        // Any change of the games manager's lists fills the strip again.
        const auto token
            = _gamesManager->OnPropertyChanged.Subscribe([this](const std::string&) { RetrieveAllGames(); });
        // The manager is a raw pointer, so the undo action first checks that the registered
        // service is still the same object before it touches the pointer.
        _unregister.push_back([this, token] {
            if (CommonServiceFactory::GetServiceIfExists<GamesManager>() == _gamesManager)
                _gamesManager->OnPropertyChanged.Unsubscribe(token);
        });
    }
    // Both calls are virtual. A derived view fills _gamesRetrievers in the first, and the second
    // would run over an empty vector if it came earlier.
    DefineRetrievers();
    RetrieveAllGames();
}

void GameCellCollectionViewModel::OnDestroy()
{
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
    ViewModel::OnDestroy();
}

void GameCellCollectionViewModel::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    // Nothing in this class clears the flag again, so the lists stay visible through later
    // transitions.
    _hasTransitionedIn = true;
}

void GameCellCollectionViewModel::DefineRetrievers()
{
    // Each pair of filters differs by the negation of IsChallenge, so a game accepted by one list
    // of a pair is refused by the other.
    auto* games = _gamesManager;
    _activeWageringGamesRetriever
        = std::make_shared<WageringGamesRetriever>(games, [](const GameInfoDto& game) { return !IsChallenge(game); });
    _activeRegularPvpGamesRetriever = std::make_shared<RegularGamesRetriever>(games,
        [](const GameInfoDto& game) { return GameInfoExtensions::IsRegularPvpGame(game) && !IsChallenge(game); });
    _challengedWageringGamesRetriever
        = std::make_shared<WageringGamesRetriever>(games, [](const GameInfoDto& game) { return IsChallenge(game); });
    _challengedRegularPvpGamesRetriever = std::make_shared<RegularGamesRetriever>(
        games, [](const GameInfoDto& game) { return GameInfoExtensions::IsRegularPvpGame(game) && IsChallenge(game); });
}

void GameCellCollectionViewModel::RetrieveAllGames()
{
    // The two Showdown retrievers are recognised by pointer, so a derived view may replace them in
    // DefineRetrievers and the limit of 1 still applies.
    for (const auto& retriever : _gamesRetrievers)
        retriever->Retrieve(retriever == _newDMSGamesRetriever || retriever == _resumeDMSGamesRetriever ? 1 : 10);
    RaiseAllPropertiesChanged();
}

engine::Value GameCellCollectionViewModel::ListOf(const std::shared_ptr<GamesRetriever>& retriever) const
{
    engine::Sequence games;
    if (_hasTransitionedIn && retriever) {
        // The shared pointer itself is boxed, the very type a cell's TakeData unpacks, so list and
        // cell refer to one game object.
        for (const auto& game : retriever->Games)
            games.push_back(engine::Value::Boxed(game));
    }
    return engine::Value(std::move(games));
}

std::size_t WageringGamesRetriever::Retrieve(std::size_t maxCount)
{
    // Clearing comes before the manager test, so a missing manager leaves an empty list and not
    // the games of an earlier run.
    Games.clear();
    if (!_gamesManager)
        return 0;
    for (const auto& game : _gamesManager->YourTurnWageringGames()) {
        // The cap counts accepted games, not visited ones: with a cap of 10 and 12 games of which
        // the filter refuses 2, all 10 others are kept.
        if (Games.size() >= maxCount)
            break;
        if (game && (!_filter || _filter(*game)))
            Games.push_back(game);
    }
    return Games.size();
}

} // namespace ruvo::ui

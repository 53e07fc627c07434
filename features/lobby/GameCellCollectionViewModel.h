#pragma once

// GameCellCollectionViewModel: the base of the views that list the player's open games by kind (the end-of-turn
// overlay, the maze's earn tab), each kind as its own bindable list filled by a retriever (a filtered, ordered,
// bounded view of a source of games). The base defines the four head-to-head retrievers over the games manager
// (regular and High Rollers games, active ones and challenges apart; a challenge is a requested game the opponent has
// already moved in) and, for every kind whose manager is not built yet (towers, tournaments, Victory Rush, Ruvo World,
// the family feast, game night, the match of the day, tree climb), a retriever without a source that always yields
// nothing. A derived view chooses which retrievers run (_gamesRetrievers): a Showdown retriever keeps at most 1, every
// other at most 10. Lists stay empty until the parent view has transitioned in once. Every subscription the view
// makes is released when it is destroyed. Main thread.

#include "game/manager/RegularGamesRetriever.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace ruvo::ui {

class IOnboardingManager;
class NewGameOverlayViewModel;

// A retriever whose source is not built: it always holds nothing.
class EmptyGamesRetriever final : public GamesRetriever {
public:
    std::size_t Retrieve(std::size_t) override
    {
        Games.clear();
        return 0;
    }
};

class GameCellCollectionViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // A challenge: the game is Requested and the opponent has already moved.
    static bool IsChallenge(const GameInfoDto& game);

    virtual void DefineRetrievers();
    virtual void RetrieveAllGames();

    engine::Value ActiveWageringGames() const { return ListOf(_activeWageringGamesRetriever); }
    engine::Value ActiveRegularPvpGames() const { return ListOf(_activeRegularPvpGamesRetriever); }
    engine::Value ChallengedWageringGames() const { return ListOf(_challengedWageringGamesRetriever); }
    engine::Value ChallengedRegularPvpGames() const { return ListOf(_challengedRegularPvpGamesRetriever); }
    engine::Value ResumeTreeClimbGames() const { return ListOf(_resumeTreeClimbGamesRetriever); }
    engine::Value TimedEntryGames() const { return ListOf(_timedEntryGamesRetriever); }
    engine::Value RegularPvPGames() const { return ListOf(_regularPvPGamesRetriever); }
    bool HasTimedEntryGames() const { return false; }
    bool HasRegularPvPGames() const { return false; }
    engine::Value ResumeDMSGames() const { return ListOf(_resumeDMSGamesRetriever); }
    engine::Value NewDMSGames() const { return ListOf(_newDMSGamesRetriever); }
    bool HasResumeDMSGames() const { return !_resumeDMSGamesRetriever->Games.empty(); }
    bool HasNewDMSGames() const;
    bool IsTournamentsXEnabled() const;
    engine::Value TournamentsXGames() const;
    engine::Value NewTournamentsXGames() const;
    engine::Value VictoryRushGames() const { return ListOf(_victoryRushGamesRetriever); }
    engine::Value ZaveVirerGames() const { return ListOf(_dwGamesRetriever); }
    engine::Value FeastGames() const { return ListOf(_feastGamesRetriever); }
    engine::Value GameNightGames() const { return ListOf(_gameNightGamesRetriever); }
    bool IsMatchOfTheDayAvailable() const { return !_matchOfTheDayGamesRetriever->Games.empty(); }
    bool ShouldShowButtonSparkles() const { return false; }
    bool IsSimpleUx() const { return false; }
    bool HasTransitionedIn() const { return _hasTransitionedIn; }

    // The end-of-turn overlay's new-game button: the new-game overlay, opened from the end of a turn.
    void GoToNewGameScreen();
    // The overlay's before-push action of GoToNewGameScreen: origin "Eoto" and its analytics event.
    static void ShowNewGameOverlay(NewGameOverlayViewModel& overlay);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnParentWillTransitionIn() override;
    engine::Value ListOf(const std::shared_ptr<GamesRetriever>& retriever) const;

    GamesManager* _gamesManager = nullptr;
    std::shared_ptr<GamesRetriever> _activeWageringGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _activeRegularPvpGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _challengedWageringGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _challengedRegularPvpGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _resumeTreeClimbGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _resumeTournamentXGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _resumeDMSGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _newDMSGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _victoryRushGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _dwGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _feastGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _gameNightGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _matchOfTheDayGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _timedEntryGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _regularPvPGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    std::shared_ptr<GamesRetriever> _newTournamentXGamesRetriever = std::make_shared<EmptyGamesRetriever>();
    // What RetrieveAllGames runs, in order; a derived view sets it in DefineRetrievers.
    std::vector<std::shared_ptr<GamesRetriever>> _gamesRetrievers;
    bool _hasTransitionedIn = false;
    // The onboarding service as the end-of-turn overlay sets it; the base never does.
    IOnboardingManager* _onboardingManager = nullptr;

private:
    std::vector<std::function<void()>> _unregister;
};

// The your-turn High Rollers games of the games manager, filtered, in source order.
class WageringGamesRetriever final : public GamesRetriever {
public:
    WageringGamesRetriever(GamesManager* gamesManager, RegularGamesRetriever::Filter filter)
        : _gamesManager(gamesManager)
        , _filter(std::move(filter))
    { }
    std::size_t Retrieve(std::size_t maxCount) override;

private:
    GamesManager* _gamesManager = nullptr;
    RegularGamesRetriever::Filter _filter;
};

} // namespace ruvo::ui

#pragma once

// GameCellCollectionViewModel: the base of the views that list the player's open games by kind, each kind as its
// own bindable list filled by a retriever (a filtered, ordered, bounded view of a source of games). This is its
// least form: the four head-to-head retrievers over the games manager (regular and High Rollers games, active ones
// and challenges apart) and, for every kind whose manager is not built yet (towers, tournaments, Victory Rush,
// Ruvo World, the family feast, game night, the match of the day, tree climb), a retriever without a source that
// always yields nothing. Lists stay empty until the view has been shown once. Main thread.

#include "game/manager/RegularGamesRetriever.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace ruvo::ui {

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
    bool HasTransitionedIn() const { return _hasTransitionedIn; }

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
    // What RetrieveAllGames runs, in order; a derived view sets it in DefineRetrievers.
    std::vector<std::shared_ptr<GamesRetriever>> _gamesRetrievers;
    bool _hasTransitionedIn = false;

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

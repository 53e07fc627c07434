#pragma once

// RegularGamesRetriever: the lobby screens' filtered, ordered, bounded slice of the player's your-turn
// games. GamesRetriever is the shape every retriever of games shares (the tournaments' retrievers too).
// Main thread.

#include "core/games/GameInfoDto.h"
#include "game/manager/GamesManager.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace ruvo {

class GamesRetriever {
public:
    virtual ~GamesRetriever() = default;
    // Retrieves at most maxCount games into Games and answers how many it holds.
    virtual std::size_t Retrieve(std::size_t maxCount) = 0;
    // The last retrieval; empty when created.
    GamesManager::SummaryList Games;
};

class RegularGamesRetriever : public GamesRetriever {
public:
    using Filter = std::function<bool(const GameInfoDto&)>;

    // Without an order key the source order stays.
    RegularGamesRetriever(GamesManager* gamesManager, Filter filter)
        : _gamesManager(gamesManager)
        , _filter(std::move(filter))
    { }
    // Ordered by the key (descending: ordinary games before wagering games, then the key from the largest;
    // ascending: wagering games first, then the key from the smallest).
    template<class Key>
    RegularGamesRetriever(
        GamesManager* gamesManager, Filter filter, std::function<Key(const GameInfoDto&)> orderKey, bool descending)
        : _gamesManager(gamesManager)
        , _filter(std::move(filter))
        , _less([orderKey = std::move(orderKey)](
                    const GameInfoDto& x, const GameInfoDto& y) { return orderKey(x) < orderKey(y); })
        , _descending(descending)
    { }

    std::size_t Retrieve(std::size_t maxCount) override;
    // The source list: the manager's your-turn games, empty without a games manager.
    GamesManager::SummaryList YourTurnGames() const;

private:
    GamesManager* _gamesManager = nullptr;
    Filter _filter;
    std::function<bool(const GameInfoDto&, const GameInfoDto&)> _less;
    bool _descending = false;
};

} // namespace ruvo

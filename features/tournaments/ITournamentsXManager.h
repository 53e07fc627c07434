#pragma once

// What the tab bar and the pre-game intro use of tournaments: the free entries, which the events tab counts, and a
// tournament by its id, whose title art and win rewards the intro shows. Found in the service locator; until
// tournaments are built nothing is registered and they count 0. Main thread.

#include "features/economy/consumables/FreeEntryEvents.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
struct TournamentXDto;
struct TournamentXGameModeDto;
struct LineItemAdjustmentDto;
} // namespace ruvo

namespace ruvo::ui {

class ITournamentsXManager {
public:
    virtual ~ITournamentsXManager() = default;
    // Playable tournaments with a free entry, plus the tournament tickets held when asked.
    virtual std::int32_t GetFreeEntriesCount(bool includeTournamentTickets) const = 0;
    // The tournament tickets held: the quantities of the free-entry commodities of the tickets' game configuration
    // (only the first when asked), 0 without configuration or inventory.
    virtual std::int32_t GetInventoryTournamentTickets(bool /*onlyFirstCommodity*/) const { return 0; }
    // The tournaments lobby can be opened (a league or tournaments to show).
    virtual bool CanAccessTournaments() const { return false; }
    // The player's tournament of that id, or none.
    virtual std::shared_ptr<TournamentXDto> GetTournamentByID(const std::string& /*id*/) const { return nullptr; }
    // The game mode of the player's tournament of that id (from the player's tournaments list), or none.
    virtual std::shared_ptr<TournamentXGameModeDto> GetTournamentGameMode(const std::string& /*tournamentId*/) const
    {
        return nullptr;
    }
    // What the rewards tab's tournament card reads: the league's state, the playable tournaments in lobby order, the
    // line items of a tournament's top leaderboard prize, and the property change "PlayerTournamentsInfo".
    virtual bool IsLeagueUnavailable() const { return true; }
    virtual bool IsLeagueEnded() const { return false; }
    virtual std::vector<std::shared_ptr<TournamentXDto>> OrderedPlayableTournaments() const { return {}; }
    virtual std::vector<std::shared_ptr<LineItemAdjustmentDto>> GetTournamentTopLeaderboardRewards(
        const std::string& /*tournamentId*/) const
    {
        return {};
    }
    virtual std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> /*handler*/) { return 0; }
    virtual void UnsubscribePropertyChanged(std::uint64_t /*token*/) { }
};

} // namespace ruvo::ui

// The games manager's list queries: each computes its answer from the stored summaries when it is asked
// (nothing is cached) and answers the stored objects themselves, in a fresh list.
#include "core/common/CommonServiceFactory.h"
#include "game/manager/GamesManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/GameSummaryHelpers.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace ruvo {
namespace {

bool IsOpen(const GameInfoDto& game)
{
    return !game.IsGameOver();
}

// An absent id and an empty one both count as no id, so the claim check in PendingCompletedGames
// is not asked about an empty room or tournament.
bool HasText(const std::optional<std::string>& text)
{
    return text && !text->empty();
}

// The tier is tested before its key is read, so a game without a tier matches no key, not even an
// empty one.
bool HasTierKey(const GameInfoDto& game, const std::string& tierKey)
{
    return game.PvPWageringTier && game.PvPWageringTier->TierKey == tierKey;
}

} // namespace

// The list comes out in the registry's own order, by game id, and that order decides ties in the
// later sort and which game the Find methods return. The entries are shared with the registry, so
// a change made through the list is seen by the next query. Each stored summary is dereferenced,
// so the registry must hold no null.
GamesManager::SummaryList GamesManager::Select(const std::function<bool(const GameInfoDto&)>& include) const
{
    SummaryList games;
    for (const auto& [id, summary] : _gameSummariesById) {
        if (include(*summary)) {
            games.push_back(summary);
        }
    }
    return games;
}

// True only when the game has a tier, a wagering manager is registered and that manager says it is
// ready. The manager is looked up on each call, so registering one later changes the lists without
// a refresh.
bool GamesManager::IsPvpWageringReady(const GameInfoDto& game) const
{
    const auto* wagering = CommonServiceFactory::GetSeam<IPVPWageringManager>();
    return game.PvPWageringTier && wagering && wagering->IsPvpWageringReady();
}

// The filter for mixed lists: a game without a tier passes, and a wagering game passes only once
// wagering is ready.
bool GamesManager::WageringReadyOrNone(const GameInfoDto& game) const
{
    return !game.PvPWageringTier || IsPvpWageringReady(game);
}

// The id may be that of a game, a room or a tournament, as PendingCompletedGames asks about all
// three. With no id or no event manager the answer is false, so nothing is held back as unclaimed.
bool GamesManager::IsUnclaimed(const std::optional<std::string>& id) const
{
    const auto* events = CommonServiceFactory::GetSeam<IEventManager>();
    return id && events && events->IsUnclaimedGame(*id);
}

void GamesManager::SortGameInfoList(SummaryList& games) const
{
    // An unset preference reads as 1, which puts the newest first; only a stored 0 turns the order
    // round.
    const bool newestFirst = GetWorld().GetPreferences().GetInt(TurnCardSortPrefsKey, 1) != 0;
    // A summary without a last move counts as earlier than every date.
    const auto earlier = [](const std::optional<DateTime>& a, const std::optional<DateTime>& b) {
        // Two absent dates are not earlier than each other, so they tie, as the strict ordering
        // std::stable_sort requires.
        return a ? b && *a < *b : b.has_value();
    };
    // Newest first swaps the arguments instead of negating the result, since a negated comparison
    // would call equal dates earlier than each other and break the sort's contract. Stability
    // keeps tied games in the order they arrived in.
    std::stable_sort(games.begin(), games.end(), [&](const Summary& left, const Summary& right) {
        return newestFirst ? earlier(right->LastMoveDate, left->LastMoveDate)
                           : earlier(left->LastMoveDate, right->LastMoveDate);
    });
}

GamesManager::SummaryList GamesManager::YourTurnGames() const
{
    auto games = Select([this](const GameInfoDto& g) { return IsOpen(g) && g.IsYourTurn && WageringReadyOrNone(g); });
    SortGameInfoList(games);
    return games;
}

GamesManager::SummaryList GamesManager::YourTurnWageringGames() const
{
    auto games = Select([this](const GameInfoDto& g) { return IsOpen(g) && g.IsYourTurn && IsPvpWageringReady(g); });
    // The partition is a secondary key: the stable sort that follows orders by last move, so a
    // game with a turn time limit leads only among games with the same last move date.
    std::stable_partition(
        games.begin(), games.end(), [](const Summary& g) { return g->TimeLimitLastTurnDate.has_value(); });
    SortGameInfoList(games);
    return games;
}

GamesManager::SummaryList GamesManager::YourTurnRegularPvpGames() const
{
    // A local game is listed here whoever is to move, and TheirTurnRegularPvpGames leaves it out,
    // so it shows in just one of the two.
    auto games = Select([](const GameInfoDto& g) {
        return IsOpen(g) && (g.IsYourTurn || GameInfoExtensions::IsLocalGame(g))
            && GameInfoExtensions::IsRegularPvpGame(g);
    });
    SortGameInfoList(games);
    return games;
}

GamesManager::SummaryList GamesManager::YourTurnPVPGames() const
{
    auto games = Select([this](const GameInfoDto& g) {
        // Tree-climb, tournament and sit-and-go games are not plain, so a tournament game that
        // YourTurnGames lists is missing here unless it also has a tier that is ready.
        const bool plain = !g.IsTreeClimb() && !g.TournamentId && !g.SitAndGoTierId && !g.PvPWageringTier;
        return IsOpen(g) && g.IsYourTurn && (plain || IsPvpWageringReady(g));
    });
    SortGameInfoList(games);
    return games;
}

GamesManager::SummaryList GamesManager::TheirTurnGames() const
{
    // Fetched once for the whole pass. Without this manager, a tree-climb game can enter only as a
    // wagering game on the opponent's turn.
    const auto* treeClimb = CommonServiceFactory::GetSeam<ITreeClimbManager>();
    auto games = Select([this, treeClimb](const GameInfoDto& g) {
        const bool theirTurn = IsOpen(g) && !g.IsYourTurn;
        // A tree-climb game the climb has not finalized yet stays here although it is over.
        return (theirTurn && !g.IsTreeClimb() && !g.PvPWageringTier) || (theirTurn && IsPvpWageringReady(g))
            || (treeClimb && g.IsTreeClimb() && treeClimb->IsUnfinalizedTreeClimbGame(g));
    });
    SortGameInfoList(games);
    return games;
}

GamesManager::SummaryList GamesManager::TheirTurnWageringGames() const
{
    auto games = Select([this](const GameInfoDto& g) { return IsOpen(g) && !g.IsYourTurn && IsPvpWageringReady(g); });
    SortGameInfoList(games);
    return games;
}

GamesManager::SummaryList GamesManager::TheirTurnRegularPvpGames() const
{
    auto games = Select([](const GameInfoDto& g) {
        return IsOpen(g) && !g.IsYourTurn && !GameInfoExtensions::IsLocalGame(g)
            && GameInfoExtensions::IsRegularPvpGame(g);
    });
    SortGameInfoList(games);
    return games;
}

GamesManager::SummaryList GamesManager::FinishedRegularPvpGames() const
{
    // Claims are not looked at, so a won game still waiting for its claim is in this list as well
    // as in PendingCompletedGames.
    auto games = Select([](const GameInfoDto& g) {
        return g.IsGameOver() && !GameInfoExtensions::IsLocalGame(g) && GameInfoExtensions::IsRegularPvpGame(g);
    });
    SortGameInfoList(games);
    return games;
}

GamesManager::SummaryList GamesManager::FinishedGames() const
{
    // An unclaimed game is held back until its claim is done. Tree-climb games are left out unless
    // they carry a tier that is ready.
    auto games = Select([this](const GameInfoDto& g) {
        return g.IsGameOver() && !IsUnclaimed(g.GameId)
            && ((!g.IsTreeClimb() && !g.PvPWageringTier) || IsPvpWageringReady(g));
    });
    SortGameInfoList(games);
    return games;
}

GamesManager::SummaryList GamesManager::FinishedWageringGames() const
{
    // The claim test is the reverse of the one in FinishedGames: a finished wagering game is here
    // while unclaimed and moves there afterwards.
    auto games = Select([this](const GameInfoDto& g) {
        return g.IsGameOver() && IsPvpWageringReady(g) && IsUnclaimed(g.GameId) && g.PvPWageringTier;
    });
    SortGameInfoList(games);
    return games;
}

// Not const, because reading the list can hide games. It goes by status alone, so it needs no
// ready wagering manager, and an expired game is not part of it.
GamesManager::SummaryList GamesManager::CompletedWageringGames()
{
    auto games = Select([](const GameInfoDto& g) {
        return g.PvPWageringTier
            && (g.Status == GameStatus::Won || g.Status == GameStatus::Tied || g.Status == GameStatus::Resigned);
    });
    SortGameInfoList(games);
    const auto cap = static_cast<std::size_t>(_wageringGameHistoryCap);
    // With a cap of 10 and 12 games, the entries at index 10 and 11 are cut; exactly 10 games hide
    // nothing.
    if (games.size() > cap) {
        // Reading the history hides the older games, as the wagering history keeps only the newest.
        const SummaryList older(games.begin() + static_cast<std::ptrdiff_t>(cap), games.end());
        // The tail was copied first, so its summaries, and the ids passed by reference below, stay
        // alive while HideGame takes them out of the registry.
        games.resize(cap);
        for (const auto& game : older) {
            if (game->GameId) {
                HideGame(*game->GameId, nullptr);
            }
        }
    }
    return games;
}

GamesManager::SummaryList GamesManager::PendingCompletedGames() const
{
    // A game can wait on its own claim, its room's or its tournament's. Only the first depends on
    // wagering being ready, and none requires the game to be over: a running game is listed when
    // its tournament is unclaimed.
    auto games = Select([this](const GameInfoDto& g) {
        return (IsUnclaimed(g.GameId) && WageringReadyOrNone(g))
            || (HasText(g.SitAndGoRoomId) && IsUnclaimed(g.SitAndGoRoomId))
            || (HasText(g.TournamentId) && IsUnclaimed(g.TournamentId));
    });
    SortGameInfoList(games);
    return games;
}

GamesManager::SummaryList GamesManager::ActiveGamesWithOpponent(std::int32_t userId) const
{
    // Left unsorted, in id order, and wagering games are included whether or not wagering is
    // ready.
    return Select([userId](const GameInfoDto& g) { return IsOpen(g) && g.OpponentUserId == userId; });
}

GamesManager::Summary GamesManager::FindPendingChallengeRequestWithOpponent(
    const std::string& tierKey, std::int32_t palloId) const
{
    const auto games = Select([&](const GameInfoDto& g) {
        return g.OpponentUserId == palloId && HasTierKey(g, tierKey) && g.Status == GameStatus::Requested;
    });
    // When several match, the first by game id is returned, not the newest.
    return games.empty() ? nullptr : games.front();
}

GamesManager::Summary GamesManager::FindGameOfWageringTierInProgress(const std::string& tierKey) const
{
    // A challenge not yet accepted counts as in progress too, so it can be returned ahead of a
    // running game with a later id.
    const auto games = Select([&](const GameInfoDto& g) {
        return HasTierKey(g, tierKey)
            && (g.Status == GameStatus::Requested || g.Status == GameStatus::Playing
                || g.Status == GameStatus::Searching || g.Status == GameStatus::Finalizing);
    });
    return games.empty() ? nullptr : games.front();
}

std::int32_t GamesManager::GetUnreadMessageCount(const std::string& gameId) const
{
    const auto game = gameId.empty() ? nullptr : FindSummary(gameId);
    if (!game) {
        return 0;
    }
    // The two counts are not added: the game's own count wins, and the chat with the opponent is
    // asked only when it is zero. A game with 2 unread and a chat with 4 gives 2, and 4 once the
    // game is read.
    if (game->UnreadMessageCount != 0) {
        return game->UnreadMessageCount;
    }
    const auto* pallos = CommonServiceFactory::GetSeam<IPallosManager>();
    return pallos ? pallos->GetUnreadMessageCountForPallo(game->OpponentUserId) : 0;
}

// Clears only the stored summary's count, so GetUnreadMessageCount can still answer the friend
// chat's afterwards. An unknown id changes nothing.
void GamesManager::MarkMessagesRead(const std::string& gameId)
{
    if (auto game = FindSummary(gameId)) {
        game->UnreadMessageCount = 0;
    }
}

} // namespace ruvo

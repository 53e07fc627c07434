/*
 * Sorts the path of a deep link into feature groups by comparing it with short lists of constants.
 * Each group test passes its list to InGroup, which asks PathEquals about one member at a time, so
 * a path normally has to match in full and not just begin alike. IsRezCollectionGroup alone adds a
 * substring search. Nothing is stored between calls, and since hosts are not seen here, a caller
 * has to check the host itself where two hosts share a path.
 */
#include "services/notifications/DeeplinkUrlConstants.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace ruvo::DeeplinkUrlConstants {

namespace {

using namespace AbsoluteUrl;

char Lower(char c)
{
    // The cast to unsigned char comes first because std::tolower is undefined for negative values
    // other than EOF, which a non-ASCII byte in a signed char would be.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool InGroup(std::string_view path, std::initializer_list<const char*> group)
{
    return std::any_of(group.begin(), group.end(), [path](const char* member) { return PathEquals(path, member); });
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    // Finds the part at any position, not only at the start of the text.
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return Lower(a) == Lower(b);
    }) != text.end();
}

} // namespace

bool PathEquals(std::string_view a, std::string_view b)
{
    // The sizes must be compared first: std::equal with three iterators reads as many characters
    // from b as a has, and would run past the end of a shorter b.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsSurvivorGroup(std::string_view path)
{
    return InGroup(path, {Survivor::Open});
}

bool IsDmsGroup(std::string_view path)
{
    return InGroup(path, {Dms::DazuMasterOpen, Dms::LobbyOpen});
}

bool IsZaveVirerGroup(std::string_view path)
{
    return InGroup(path, {ZaveVirer::LobbyOpen});
}

bool IsNewsFeedGroup(std::string_view path)
{
    return InGroup(path, {NewsFeed::Open, NewsFeed::Claim});
}

bool IsRezCollectionGroup(std::string_view path)
{
    // These need full equality, so "/rez/lobby/open/7" is not in the group, while
    // "/rez/album/open/7" is let in by the search below.
    if (InGroup(
            path, {Rez::AlbumCardOpen, Rez::AlbumOpen, Rez::AlbumRecentOpen, Rez::CollectionCardOpen, Rez::LobbyOpen}))
        return true;
    // Longer paths that extend the album and card paths (an album or card id after them) belong too.
    return ContainsIgnoringCase(path, Rez::AlbumOpen) || ContainsIgnoringCase(path, Rez::AlbumCardOpen)
        || ContainsIgnoringCase(path, Rez::CollectionCardOpen);
}

bool IsTournamentGroup(std::string_view path)
{
    return InGroup(path, {Tournament::Enter, Tournament::LobbyOpen, Tournament::Open});
}

bool IsFastPlayGroup(std::string_view path)
{
    return InGroup(path, {FastPlay::Enter, FastPlay::Open});
}

bool IsPvpWageringGroup(std::string_view path)
{
    return InGroup(path, {PvpWagering::LobbyOpen});
}

bool IsGachaGroup(std::string_view path)
{
    return InGroup(path, {Gacha::Open});
}

bool IsVanityCollectionGroup(std::string_view path)
{
    return InGroup(
        path, {VanityCollections::DazuOpen, VanityCollections::FramesOpen, VanityCollections::GameboardsOpen});
}

bool IsTabTransitionGroup(std::string_view path)
{
    return InGroup(
        path, {TabTransition::PallosTabOpen, TabTransition::EventLobbyTabOpen, TabTransition::RewardsTabOpen});
}

bool IsTreeClimbGroup(std::string_view path)
{
    return InGroup(path, {TreeClimb::LobbyOpen});
}

bool IsDailyGiftingGroup(std::string_view path)
{
    return InGroup(path, {DailyGifting::Open});
}

bool IsStoreGroup(std::string_view path)
{
    // "/open" is also App::Open, so this answers true for the app-open path too; the host tells
    // them apart.
    return InGroup(path,
        {Store::DefaultOpen, Store::DirectPurchase, Store::ScratcherOpen, Store::MazeCoinStoreOpen, Store::OpenTab,
            Store::OpenListing});
}

bool IsFamiliesGroup(std::string_view path)
{
    return InGroup(path,
        {Families::LobbyOpen, Families::ChatOpen, Families::FeastLeaderboardOpen, Families::GameNight,
            Families::RewardRoad});
}

bool IsPallos(std::string_view path)
{
    // "/pallos/open" is not matched here; it belongs to IsTabTransitionGroup.
    return InGroup(path, {Pallos::Milestones});
}

bool IsDailyTeamGoal(std::string_view path)
{
    return InGroup(path, {DailyTeamGoal::PlayDtgAd});
}

bool IsPvp(std::string_view path)
{
    return InGroup(path, {Pvp::LobbyOpen});
}

bool IsPiggyBank(std::string_view path)
{
    return InGroup(path, {PiggyBank::Open});
}

bool IsAchievements(std::string_view path)
{
    return InGroup(path, {Achievements::Open});
}

bool IsPrizePassGroup(std::string_view path)
{
    // The slash that ends the goals path counts in the comparison: "/prizepass/goals" without it
    // does not match.
    return InGroup(path, {PrizePass::Goals, PrizePass::Prizes});
}

} // namespace ruvo::DeeplinkUrlConstants

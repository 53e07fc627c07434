#pragma once

// DeeplinkUrlConstants: the game's vocabulary of deep links. A link is a scheme, "://", one of the
// hosts and one of the absolute paths below, with an optional query ("veo://game/tournament/lobby/open",
// "internal://store/open/storeListing?storelistingname=..."); the scheme never changes what a link
// means. Feature paths go with host "game", the store's with host "store", the settings, help and
// app-open paths with host "app". The paths keep their mixed case ("/dazuMaster/open") and
// "/prizepass/goals/" ends with a slash.
//
// The group tests tell a feature whether a path (the link's absolute path, without query) is one of its
// own: a path of the group compared ignoring case; the card-collection group also takes longer paths
// that extend its album and card paths. No test looks at hosts, schemes or queries. Constants and pure
// functions only; any thread.

#include <string_view>

namespace ruvo::DeeplinkUrlConstants {

namespace Host {
inline constexpr const char* Game = "game";
inline constexpr const char* Home = "home";
inline constexpr const char* App = "app";
inline constexpr const char* Store = "store";
} // namespace Host

namespace AbsoluteUrl {
namespace Survivor {
inline constexpr const char* Open = "/survivor/open";
}
namespace Dms {
inline constexpr const char* LobbyOpen = "/dazuMaster/lobby/open";
inline constexpr const char* DazuMasterOpen = "/dazuMaster/open";
} // namespace Dms
namespace ZaveVirer {
inline constexpr const char* LobbyOpen = "/zaveVirer/lobby/open";
}
namespace NewsFeed {
inline constexpr const char* Open = "/newsFeed/open";
inline constexpr const char* Claim = "/newsFeed/claim";
} // namespace NewsFeed
namespace Rez {
inline constexpr const char* LobbyOpen = "/rez/lobby/open";
inline constexpr const char* AlbumRecentOpen = "/rez/album/openRecent";
inline constexpr const char* AlbumOpen = "/rez/album/open";
inline constexpr const char* AlbumCardOpen = "/rez/album/openCard";
inline constexpr const char* CollectionCardOpen = "/rez/collection/openCard";
} // namespace Rez
namespace Tournament {
inline constexpr const char* LobbyOpen = "/tournament/lobby/open";
inline constexpr const char* Open = "/tournament/open";
inline constexpr const char* Enter = "/tournament/enter";
} // namespace Tournament
namespace FastPlay {
inline constexpr const char* Open = "/fastPlay/open";
inline constexpr const char* Enter = "/fastPlay/enter";
} // namespace FastPlay
namespace PvpWagering {
inline constexpr const char* LobbyOpen = "/pvpwagering/lobby/open";
}
namespace Gacha {
inline constexpr const char* Open = "/gacha/open";
}
namespace VanityCollections {
inline constexpr const char* DazuOpen = "/collections/dazu";
inline constexpr const char* FramesOpen = "/collections/frames";
inline constexpr const char* GameboardsOpen = "/collections/gameboards";
} // namespace VanityCollections
namespace TabTransition {
inline constexpr const char* PallosTabOpen = "/pallos/open";
inline constexpr const char* RewardsTabOpen = "/rewards/open";
inline constexpr const char* EventLobbyTabOpen = "/eventLobby/open";
} // namespace TabTransition
namespace Store {
inline constexpr const char* DirectPurchase = "/purchase";
inline constexpr const char* DefaultOpen = "/open";
inline constexpr const char* MazeCoinStoreOpen = "/open/mazeCoin";
inline constexpr const char* ScratcherOpen = "/open/scratchers";
inline constexpr const char* OpenTab = "/open/storeContext";
inline constexpr const char* OpenListing = "/open/storeListing";
} // namespace Store
namespace Settings {
inline constexpr const char* Open = "/settings/open";
}
namespace WeeklyChallenge {
inline constexpr const char* LobbyOpen = "/weeklychallenge";
}
namespace Facebook {
inline constexpr const char* Connect = "/settings/facebookconnect";
}
namespace CreateGame {
inline constexpr const char* ChallengeOpen = "/challenge/open";
}
namespace TreeClimb {
inline constexpr const char* LobbyOpen = "/treeclimb/lobby/open";
}
namespace DailyGifting {
inline constexpr const char* Open = "/dailygifting/open";
}
namespace Families {
inline constexpr const char* LobbyOpen = "/families/lobby/open";
inline constexpr const char* ChatOpen = "/families/chat/open";
inline constexpr const char* FeastLeaderboardOpen = "/families/feastleaderboard/open";
inline constexpr const char* GameNight = "/families/gamenight/lobby/open";
inline constexpr const char* RewardRoad = "/families/rewardroad/open";
} // namespace Families
namespace VictoryRush {
inline constexpr const char* Open = "/victoryrush/open";
}
namespace NewGameOverlay {
inline constexpr const char* Open = "/newGame/open";
}
namespace Help {
inline constexpr const char* Open = "/help/open";
}
namespace Maze {
inline constexpr const char* Open = "/maze/open";
}
namespace App {
inline constexpr const char* Open = "/open";
}
namespace Pallos {
inline constexpr const char* Milestones = "/pallos/milestones";
}
namespace DailyTeamGoal {
inline constexpr const char* PlayDtgAd = "/dailyteamgoal/playadvert";
}
namespace Pvp {
inline constexpr const char* LobbyOpen = "/pvp/lobby/open";
}
namespace PiggyBank {
inline constexpr const char* Open = "/piggybank/open";
}
namespace Achievements {
inline constexpr const char* Open = "/achievements/open";
}
namespace PrizePass {
inline constexpr const char* Goals = "/prizepass/goals/";
inline constexpr const char* Prizes = "/prizepass/prizes";
} // namespace PrizePass
} // namespace AbsoluteUrl

// One test per group of paths; each takes the link's absolute path.
bool IsSurvivorGroup(std::string_view path);
bool IsDmsGroup(std::string_view path);
bool IsZaveVirerGroup(std::string_view path);
bool IsNewsFeedGroup(std::string_view path);
bool IsRezCollectionGroup(std::string_view path);
bool IsTournamentGroup(std::string_view path);
bool IsFastPlayGroup(std::string_view path);
bool IsPvpWageringGroup(std::string_view path);
bool IsGachaGroup(std::string_view path);
bool IsVanityCollectionGroup(std::string_view path);
bool IsTabTransitionGroup(std::string_view path);
bool IsTreeClimbGroup(std::string_view path);
bool IsDailyGiftingGroup(std::string_view path);
bool IsStoreGroup(std::string_view path);
bool IsFamiliesGroup(std::string_view path);
bool IsPallos(std::string_view path);
bool IsDailyTeamGoal(std::string_view path);
bool IsPvp(std::string_view path);
bool IsPiggyBank(std::string_view path);
bool IsAchievements(std::string_view path);
bool IsPrizePassGroup(std::string_view path);

// Whether two paths are equal ignoring the case of their ASCII letters (how handlers compare paths).
bool PathEquals(std::string_view a, std::string_view b);

} // namespace ruvo::DeeplinkUrlConstants

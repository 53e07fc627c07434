#pragma once

// RematchListManager: the lists of the rematch screen ("play again" with people the player has met): the
// friends recently played who are online, those who are offline, and a few suggested opponents. It asks
// the server for the player's rematch summaries, splits and orders them, adds suggestions, keeps the three
// lists in local files so that the screen shows something at once on the next start, and opens the rematch
// screen, also from a deep link.
//
// A long-lived singleton component; in the service locator from its first frame. Main thread.

#include "core/games/RematchListItemData.h"
#include "core/social/SocialListResponses.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ruvo {

struct DeepLinkRequestedEvent;
template<class T> struct Response;

class RematchListManager : public engine::Component {
public:
    using Rows = std::vector<RematchListItemData>;
    using Pallos = std::vector<PalloListItem>;

    static constexpr const char* OnlinePallosFileName = "RematchOnlinePallos-v1.dat";
    static constexpr const char* SuggestedPallosFileName = "RematchSuggestedPallos-v1.dat";
    static constexpr const char* OfflinePallosFileName = "RematchOfflinePallos-v1.dat";
    // Named for the flat list; nothing is written under it.
    static constexpr const char* RematchListFileName = "RematchList-v1.dat";
    static constexpr std::size_t SuggestedPallosThreshold = 7;
    static constexpr std::size_t SuggestedPallosSmallAmount = 3;
    static constexpr std::size_t SuggestedPallosLargeAmount = 5;
    static constexpr const char* DeepLinkHost = "game";
    static constexpr const char* DeepLinkPath = "/pvp/lobby/open";

    // Runs after every refresh that changed the lists.
    std::function<void()> OnRematchListRefreshed;

    // GET "me/pallos/rematch-list"; the lists are rebuilt from the answer.
    void RefreshRematchGameList();
    void OpenRematchPallos(std::function<void()> beforePush, bool cleanStack);
    // A game was started with that user during this run: not suggested again.
    void AddPlayerToPlayedUserList(std::int32_t playerId);

    // Each reads as empty while it holds fewer than two entries (one entry is not shown).
    Rows RematchListEntries() const { return Shown(_rematchListEntries); }
    Rows OnlinePallos() const { return Shown(_onlinePallos); }
    Pallos SuggestedPallos() const { return Shown(_suggestedPallos); }
    Rows OfflinePallos() const { return Shown(_offlinePallos); }
    const Rows& OnlineNonFamilyMemberPallos() const { return _onlineNonFamilyMemberPallos; }
    const Rows& OfflineNonFamilyMemberPallos() const { return _offlineNonFamilyMemberPallos; }
    // True once start-up has asked for the cached lists.
    bool IsReady() const { return _isReady; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    template<class T> static std::vector<T> Shown(const std::vector<T>& list)
    {
        return list.size() < 2 ? std::vector<T> {} : list;
    }

    engine::Routine StartRoutine();
    void ReadCachedLists();
    void HandleRematchList(const Response<PalloRematchsSummaryListResponse>& reply);
    engine::Routine BuildLobbyLists(std::function<void()> completion);
    RematchListItemData RowOf(const PalloRematchSummary& summary) const;
    void BuildSuggestions();
    Rows WithoutFamilyMembers(const Rows& rows) const;
    void SaveLists() const;
    void HandleDeepLink(const DeepLinkRequestedEvent& event);

    std::vector<std::shared_ptr<PalloRematchSummary>> _palloRematchList;
    Rows _rematchListEntries;
    Rows _onlinePallos;
    Rows _offlinePallos;
    Rows _onlineNonFamilyMemberPallos;
    Rows _offlineNonFamilyMemberPallos;
    Pallos _suggestedPallos;
    std::set<std::int32_t> _playedUsers;
    bool _isReady = false;
    int _cachedReadsPending = 0;
    std::function<void()> _unregisterDeepLink;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo

#pragma once

// What the games manager asks of the feature managers above it (the event catalogue and reward inbox,
// the tree climb, wagering, friends, vanity items, the event-game modes). Each is a small interface
// that the feature's manager implements and registers in the service locator under this type; the
// games manager looks them up at the point of use and does without any that is missing.

#include "core/common/LogManager.h"
#include "core/economy/GrantedLineItemAdjustmentDto.h"
#include "core/economy/VanityItems.h"
#include "core/games/GameGetResponse.h"
#include "core/games/GameInfoDto.h"
#include "core/games/GameObjectiveDto.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/CallbackList.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::uikit {
class Sprite;
}

namespace ruvo {

class Game;

// The live-event catalogue and reward inbox.
class IEventManager {
public:
    virtual ~IEventManager() = default;
    // The reward inbox is being fetched.
    virtual bool AreRewardsUpdating() const = 0;
    // The rewards of the game, sit-and-go room or tournament with this id wait in the inbox.
    virtual bool IsUnclaimedGame(const std::string& id) const = 0;
};

class ITreeClimbManager {
public:
    virtual ~ITreeClimbManager() = default;
    // A tree-climb game in status Finalizing that is over while the climb has not expired.
    virtual bool IsUnfinalizedTreeClimbGame(const GameInfoDto& game) const = 0;
    // A climb runs and its next free entry date is unset or past (the events tab counts it).
    virtual bool FreeGameAvailable() const { return false; }
    // The current climb's gameboard header image ("gameBoardHeader.png" of its downloadable art) for the requester;
    // the handler runs with none at once when there is no current climb.
    virtual void GetGameboardHeaderImage(
        const void* /*requester*/, std::function<void(std::shared_ptr<uikit::Sprite>)> handler)
    {
        if (handler)
            handler(nullptr);
    }
};

class IPVPWageringManager {
public:
    virtual ~IPVPWageringManager() = default;
    // Wagering games may be shown and played now (the wagering data is loaded).
    virtual bool IsPvpWageringReady() const = 0;
    // The dialog for a wagering challenge to the device player (a game opened from the tray).
    virtual void ShowAcceptOrDeclineChallengeDialog(const std::shared_ptr<Game>& /*game*/) { }
};

class IPallosManager {
public:
    virtual ~IPallosManager() = default;
    // The unread messages of the friend conversation with that user.
    virtual std::int32_t GetUnreadMessageCountForPallo(std::int32_t userId) const = 0;
    // The new friend messages (the friends tab's badge).
    virtual std::int32_t GetNewMessagesCount() const { return 0; }
    // Whether the friends scene is loaded, and loading it.
    virtual bool HasPallosSceneBeenLoaded() const { return true; }
    virtual void LoadPallosScreen() { }
    // Favourites: whether the player may favourite friends, whether a user is one, and changing it (with a toast).
    virtual bool IsFavoritingActive() const { return false; }
    virtual bool IsUserFavorite(std::int32_t /*userId*/) const { return false; }
    virtual void SetUserFavorite(
        std::int32_t /*userId*/, const std::string& /*displayName*/, bool /*favorite*/, bool /*showToast*/)
    { }
};

class IVanityItemManager {
public:
    virtual ~IVanityItemManager() = default;
    // The equipped item of a type, else the classic item of that type; none when the type has none.
    virtual std::optional<VanityItem> GetEquippedVanityItem(VanityItemType type) const = 0;
    // Fetches the catalogue, the equipped items and the shiny-dice configuration again (a grant may have changed
    // them).
    virtual void UpdateVanityItems() { }
};

// Where the dice-queue indices of a device player's roll go for the games that report them: the
// event-game modes (tournaments and Victory Rush) and the family feast.
class IGameModesRollTracking {
public:
    virtual ~IGameModesRollTracking() = default;
    virtual void EventGameTrackIndices(const TrackDevicePlayerRollEvent& roll) = 0;
};

class IFeastRollTracking {
public:
    virtual ~IFeastRollTracking() = default;
    virtual void TrackIndices(const TrackDevicePlayerRollEvent& roll) = 0;
};

// ---- refresh, end of game, rematch list and the current-generation manager

class GameOverEvent;
struct PalloListItem;

// A feature manager that announces the changes of its properties by name (the managers are
// property-notifying components; this hands out their one callback list).
class IPropertyNotifyingManager {
public:
    virtual ~IPropertyNotifyingManager() = default;
    virtual engine::CallbackList<const std::string&>& PropertyChanges() = 0;
};

// The reward inbox side of the event manager: it announces "Rewards".
class IRewardInbox : public IPropertyNotifyingManager {
public:
    // Fetches the reward inbox, then runs the completion (when given).
    virtual void UpdateRewards(std::function<void()> completion) = 0;
    // Claims the inbox entry that holds the rewards of that game, then runs the completion (once, on the main
    // thread) with whether the inbox holds no entry of the game any more: claimed now, or nothing to claim. A
    // refresh or claim that failed answers false.
    virtual void ClaimRewardsForGameId(const std::string& gameId, std::function<void(bool claimed)> completion) = 0;
};

// Announces "Towers".
class ITowersManager : public IPropertyNotifyingManager {
public:
    virtual void UpdateTowers(std::function<void()> completion) = 0;
};

// Announces "PlayerTournamentsInfo".
class ITournamentsXManager : public IPropertyNotifyingManager {
public:
    virtual void RefreshTournamentsInfo(std::function<void()> completion) = 0;
};

// Ruvo World; announces "PlayerEvents".
class IZaveVirerManager : public IPropertyNotifyingManager {
public:
    virtual bool IsFeatureActive() const = 0;
    virtual void GetZaveVirerEvents() = 0;
};

// Announces "CurrentSurvivorProperty".
class ISurvivorManager : public IPropertyNotifyingManager {
public:
    virtual bool IsFeatureActive() const = 0;
    virtual void DownloadSurvivorEvents(std::function<void()> completion) = 0;
};

// Announces "PlayerQuestCards".
class IGameNightManager : public IPropertyNotifyingManager {
public:
    virtual bool IsFeatureActive() const = 0;
    virtual void FetchGameNightOverview(std::function<void()> completion) = 0;
    // Shows the objective popup of the objective (onDismiss when it closes); a manager without the popup says so.
    virtual void ShowObjectivePopup(
        std::shared_ptr<GameObjectiveDto> /*objective*/, std::function<void()> /*onDismiss*/)
    {
        LogManager::Instance().GetLogger("IGameNightManager")->Warn("The objective popup is not built yet");
    }
};

class IScratchersManager {
public:
    virtual ~IScratchersManager() = default;
    // Starts a refresh of the scratchers unless one is running.
    virtual void UpdateScratchers() = 0;
    // Opens the scratcher store when the player owns no common scratcher, otherwise presents one.
    virtual void PresentScratcherOrStore(
        bool fromToaster, std::optional<std::int32_t> scratcherType, bool firstTimeCheck)
        = 0;
    // First-generation scratchers owned; 0 once the second generation exists.
    virtual std::int32_t NumScratchersOwned() const { return 0; }
};

class IOnboardingPushGate {
public:
    virtual ~IOnboardingPushGate() = default;
    // Whether a pushed turn may update an open gameboard.
    virtual bool AllowPushToUpdateGameboard() const = 0;
    // Whether a tapped notification may take the player somewhere now.
    virtual bool ShouldBlockRemotePushAction() const { return false; }
};

class ISuggestedUsers {
public:
    virtual ~ISuggestedUsers() = default;
    virtual bool HasReceivedSuggestedUsers() const = 0;
    // The suggestions, each as a friend item (the friends feature's conversion of a suggested user).
    virtual std::vector<std::shared_ptr<PalloListItem>> SuggestedUsersAsPallos() const = 0;
};

class IFamilyMembership {
public:
    virtual ~IFamilyMembership() = default;
    // True only when the player is in a family whose details are loaded.
    virtual bool HasFamilyDetails() const = 0;
    virtual bool IsUserInFamily(std::int32_t userId) const = 0;
};

// A head-to-head result screen, once its scene has loaded.
class IGameOverScreen {
public:
    virtual ~IGameOverScreen() = default;
    virtual void ProcessGameOverEvent(const GameOverEvent& event) = 0;
};

class IRematchListScreen {
public:
    virtual ~IRematchListScreen() = default;
    virtual void Show(std::function<void()> beforePush, bool cleanStack) = 0;
};

// The screens the games manager's side opens: each loads the scene of its view model without a scrim,
// input left on, and hands the view model over once it is ready.
class IGamesManagerScreens {
public:
    virtual ~IGamesManagerScreens() = default;
    virtual void LoadGameOverScreen(const std::string& viewModelName, std::function<void(IGameOverScreen&)> onReady)
        = 0;
    virtual void LoadRematchListScreen(std::function<void(IRematchListScreen&)> onReady) = 0;
    // Removes every stacked view but the current one, without transitions.
    virtual void RemoveAllUnspecifiedViews() = 0;
};

// ---- end of refresh, end of game, rematch list and the current-generation manager

// The awards: achievements completed by a game action on the server.
class IAwardsManager {
public:
    virtual ~IAwardsManager() = default;
    // forceUpdate: the game goes on, so the awards screen is refreshed even without new achievements.
    virtual void HandleNewCompletedAchievements(const std::vector<AchievementWithProgress>& completed,
        const std::optional<std::map<std::string, GameGetResponse::RewardList>>& communityEventsPvPRewards,
        bool forceUpdate)
        = 0;

    // What the shell's header and tab bar read: the awards ready to be claimed, the player's level (1 when it
    // cannot be computed) once the awards are loaded, a refetch, and the "Awards" property change.
    virtual std::int32_t CountReadyForCompletion() const { return 0; }
    virtual bool AwardsPopulated() const { return false; }
    virtual std::int32_t Level() const { return 1; }
    virtual void UpdateAwards(bool /*force*/) { }
    // The achievements that unlock a vanity die, or a vanity frame, by watching rewarded videos.
    virtual std::vector<AchievementWithProgress> VanityDazuRewardedVideo() const { return {}; }
    virtual std::vector<AchievementWithProgress> VanityFramesRewardedVideo() const { return {}; }
    // Records a watched vanity video for the achievement (POST "offerwall/watch/video-incentives/vanity-item/{id}")
    // and applies the reply; onDone(true) once the server took it, false when it refused or did not answer.
    virtual void RecordVanityItemIncentivizedVideo(
        const AchievementWithProgress& /*achievement*/, std::function<void(bool recorded)> onDone)
    {
        if (onDone)
            onDone(false);
    }
    virtual std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> /*handler*/) { return 0; }
    virtual void UnsubscribePropertyChanged(std::uint64_t /*token*/) { }
    // What the rewards tab reads and claims: the achievements the goals screens show, in display order, and the
    // completion of the queued achievements (POST "me/achievements/complete"), whose callback gets the granted line
    // items, or none when the list was empty or the request failed.
    virtual std::vector<AchievementWithProgress> ShowableAwards() const { return {}; }
    virtual void RecordQueuedAchievementCompletion(const std::vector<AchievementWithProgress>& /*achievements*/,
        std::function<void(std::optional<std::vector<std::shared_ptr<GrantedLineItemAdjustmentDto>>>)> callback)
    {
        if (callback)
            callback(std::nullopt);
    }
};

} // namespace ruvo

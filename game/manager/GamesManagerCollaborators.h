#pragma once

// What the games manager asks of the feature managers above it (the event catalogue and reward inbox,
// the tree climb, wagering, friends, vanity items, the event-game modes). Each is a small interface
// that the feature's manager implements and registers in the service locator under this type; the
// games manager looks them up at the point of use and does without any that is missing.

#include "core/economy/VanityItems.h"
#include "core/games/GameGetResponse.h"
#include "core/games/GameInfoDto.h"
#include "game/gameboard/GameboardEvents.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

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
};

class IPVPWageringManager {
public:
    virtual ~IPVPWageringManager() = default;
    // Wagering games may be shown and played now (the wagering data is loaded).
    virtual bool IsPvpWageringReady() const = 0;
};

class IPallosManager {
public:
    virtual ~IPallosManager() = default;
    // The unread messages of the friend conversation with that user.
    virtual std::int32_t GetUnreadMessageCountForPallo(std::int32_t userId) const = 0;
};

class IVanityItemManager {
public:
    virtual ~IVanityItemManager() = default;
    // The equipped item of a type, else the classic item of that type; none when the type has none.
    virtual std::optional<VanityItem> GetEquippedVanityItem(VanityItemType type) const = 0;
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

// The awards: achievements completed by a game action on the server.
class IAwardsManager {
public:
    virtual ~IAwardsManager() = default;
    // forceUpdate: the game goes on, so the awards screen is refreshed even without new achievements.
    virtual void HandleNewCompletedAchievements(const std::vector<AchievementWithProgress>& completed,
        const std::optional<std::map<std::string, GameGetResponse::RewardList>>& communityEventsPvPRewards,
        bool forceUpdate)
        = 0;
};

} // namespace ruvo

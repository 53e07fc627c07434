#pragma once

// What the games manager's game-entry paths (pushes, the tray, deep links) ask of the features above
// it: the chat screen, onboarding, wagering and the reward inbox. Small interfaces registered in the
// service locator under these types; a missing one counts as "no" and is done without.

#include <cstdint>
#include <memory>

namespace ruvo {

class Game;

// The chat screen.
class IChatScreenState {
public:
    virtual ~IChatScreenState() = default;
    virtual bool IsOpen() const = 0;
    // The user id of the opponent whose conversation is open.
    virtual std::int32_t OpponentUserId() const = 0;
};

// Onboarding: whether a notification may take the player somewhere now.
class IRemotePushGate {
public:
    virtual ~IRemotePushGate() = default;
    virtual bool ShouldBlockRemotePushAction() const = 0;
};

// The wagering manager's dialog for a wagering challenge to the device player.
class IPVPWageringChallengeDialog {
public:
    virtual ~IPVPWageringChallengeDialog() = default;
    virtual void ShowAcceptOrDeclineChallengeDialog(const std::shared_ptr<Game>& game) = 0;
};

// The reward inbox of the live-event catalogue.
class IRewardInbox {
public:
    virtual ~IRewardInbox() = default;
    // Fetches the inbox again (no completion).
    virtual void UpdateRewards() = 0;
};

} // namespace ruvo

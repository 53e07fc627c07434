#pragma once

// What the games manager's game-entry paths (pushes, the tray, deep links) ask of the chat screen. A
// small interface registered in the service locator; a missing one counts as "no chat open". (The
// onboarding gate, the wagering dialog and the reward inbox are in GamesManagerCollaborators.h.)

#include <cstdint>

namespace ruvo {

// The chat screen.
class IChatScreenState {
public:
    virtual ~IChatScreenState() = default;
    virtual bool IsOpen() const = 0;
    // The user id of the opponent whose conversation is open.
    virtual std::int32_t OpponentUserId() const = 0;
};

} // namespace ruvo

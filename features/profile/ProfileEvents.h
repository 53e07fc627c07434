#pragma once

// The domain events of the player's profile, raised on the bus and handled synchronously on the main thread.

#include <string>

namespace ruvo::ui {

// The player saved a new user name.
struct UsernameChangedEvent {
    std::string NewUsername;
};

// The player's profile picture changed.
struct ProfilePictureUpdatedEvent { };

} // namespace ruvo::ui

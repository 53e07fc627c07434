#pragma once

// The domain events of the player's profile, raised on the bus and handled synchronously on the main thread.

#include "features/profile/RivalryBadge.h"

#include <cstdint>
#include <string>

namespace ruvo::ui {

// The player saved a new user name.
struct UsernameChangedEvent {
    std::string NewUsername;
};

// The player's profile picture changed.
struct ProfilePictureUpdatedEvent { };

// A finished game earned a rivalry badge; the badge-earned overlay shows it.
struct RivalryBadgeEarnedEvent {
    RivalryBadge::RivalryBadgeType RivalryBadgeType = RivalryBadge::RivalryBadgeType::Unknown;
    std::int32_t BadgeLevel = 0;
};

} // namespace ruvo::ui

#pragma once

// A player's place in the friend list changed on the server (the friends feature raises it once a block is
// confirmed); the analytics sends it as "favorite_list".

#include <cstdint>

namespace ruvo::ui {

struct FavoriteEvent {
    enum class FavoriteStatus { Added = 0, Removed = 1, Blocked = 2 };
    std::int32_t UserId = 0;
    FavoriteStatus Status = FavoriteStatus::Added;
};

} // namespace ruvo::ui

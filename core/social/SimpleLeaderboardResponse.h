#pragma once

#include "core/social/LeaderboardEntry.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// One page of a leaderboard, generic in the profile record of its players. Each instance is
// registered beside its profile type.
template<class T> struct SimpleLeaderboardResponse {
    std::optional<std::vector<std::shared_ptr<LeaderboardEntry<T>>>> Leaderboard;
    std::int64_t TotalCount = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &SimpleLeaderboardResponse::Leaderboard), Field(2, &SimpleLeaderboardResponse::TotalCount));
    }
};

} // namespace ruvo

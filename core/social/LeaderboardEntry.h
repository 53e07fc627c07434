#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// One leaderboard row, generic in the profile record of its player. Unlike other records, the
// integer fields are left off the wire when they are 0 (a missing one reads as 0); DisplayRank is
// written whenever it is set, 0 included. Each instance is registered beside its profile type.
template<class T> struct LeaderboardEntry {
    std::int32_t UserId = 0;
    std::int64_t Rank = 0;
    std::optional<std::int64_t> DisplayRank;
    std::int64_t Score = 0;
    std::shared_ptr<T> Player;
    std::optional<std::string> Data;
    std::int64_t Index = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &LeaderboardEntry::UserId, WhenNotZero), Field(2, &LeaderboardEntry::Rank, WhenNotZero),
            Field(3, &LeaderboardEntry::DisplayRank), Field(4, &LeaderboardEntry::Score, WhenNotZero),
            Field(5, &LeaderboardEntry::Player), Field(6, &LeaderboardEntry::Data),
            Field(7, &LeaderboardEntry::Index, WhenNotZero));
    }
};

} // namespace ruvo

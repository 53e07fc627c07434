#pragma once

// The kinds of rivalry badge and their texts as the server names them. Main thread (an unknown text is logged).

#include <cstdint>
#include <string_view>

namespace ruvo::ui {

struct RivalryBadge {
    enum class RivalryBadgeType : std::int32_t { Unknown = 0, Wins = 1, Streak = 2, HighRoller = 3, ScoreOver = 4 };

    RivalryBadge() = delete;
    // The type named by the text ("Wins", "Streak", "HighRoller", "ScoreOver"); Unknown, with a warning, otherwise.
    static RivalryBadgeType GetTypeByString(std::string_view text);
};

} // namespace ruvo::ui

/*
 * Maps a badge text to its enum value through a small fixed table; a text outside the table is
 * logged and becomes Unknown.
 */
#include "features/profile/RivalryBadge.h"

#include "core/common/LogManager.h"

#include <array>
#include <string>
#include <utility>

namespace ruvo::ui {

RivalryBadge::RivalryBadgeType RivalryBadge::GetTypeByString(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, RivalryBadgeType>, 4> Names {{
        {"Wins", RivalryBadgeType::Wins},
        {"Streak", RivalryBadgeType::Streak},
        {"HighRoller", RivalryBadgeType::HighRoller},
        {"ScoreOver", RivalryBadgeType::ScoreOver},
    }};
    // The comparison is exact, so "wins" or an empty text falls through to the warning.
    for (const auto& [name, type] : Names)
        if (name == text)
            return type;
    LogManager::Instance().GetLogger("RivalryBadge")->Warn("Unknown RivalryBadgeType string: " + std::string(text));
    return RivalryBadgeType::Unknown;
}

} // namespace ruvo::ui

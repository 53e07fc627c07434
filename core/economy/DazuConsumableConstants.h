#pragma once

#include <string_view>

namespace ruvo {

// The keys of the timed consumables (buffs). The prefix begins the commodity keys of buff
// commodities; the ...Type values are buff type keys, matched against a buff record's Type and never
// against a commodity key; each ...Id is its type, ".", and the buff's short name.
struct DazuConsumableConstants {
    static constexpr std::string_view TimedConsumablesCommodityPrefix = "BF.TimedConsumables";
    static constexpr std::string_view XpBoostType = "TimedConsumables.XPBoost.1";
    static constexpr std::string_view DaduVavuduVedaType = "TimedConsumables.DaduVavuduVeda.1";
    static constexpr std::string_view TournamentRushType = "TimedConsumables.TournamentRush.1";
    static constexpr std::string_view XpBoostId = "TimedConsumables.XPBoost.1.XPBoost";
    static constexpr std::string_view DaduVavuduVedaId = "TimedConsumables.DaduVavuduVeda.1.DaduVavuduVeda";
    static constexpr std::string_view TournamentRushId = "TimedConsumables.TournamentRush.1.TournamentRush";
};

} // namespace ruvo

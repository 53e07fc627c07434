/*
 * Turns ad contexts into their names through tables indexed by the enum value.
 */
#include "services/ads/AdContexts.h"

#include <array>
#include <cstddef>

namespace ruvo::ads {

namespace {

template<std::size_t N> const char* NameAt(const std::array<const char*, N>& names, int value)
{
    // The lower bound is tested before the cast to an unsigned index; with 16 names, 15 is the
    // last valid value, while 16 and -1 give the fallback.
    if (value >= 0 && static_cast<std::size_t>(value) < N)
        return names[static_cast<std::size_t>(value)];
    return "Undefined";
}

} // namespace

const char* ToString(IncentivizedVideoContext context)
{
    // Position must equal the enumerator's value: "Global" sits at index 9. A new context needs
    // its name at the matching place and a larger array size.
    static constexpr std::array<const char*, 16> names {"None", "BonusRoll", "TournamentEntry", "DmsResurrection",
        "Scratcher", "DailyTeamGoal", "MazeCoin", "VanityDazu", "VanityFrame", "Global", "EndOfGameBonusRewardPvP",
        "EndOfGameBonusRewardZaveVirer", "EndOfGameBonusRewardTournamentX", "EndOfGameBonusRewardTreeClimb",
        "EndOfGameBonusRewardFeast", "EndOfGameBonusRewardVictoryRush"};
    return NameAt(names, static_cast<int>(context));
}

const char* ToString(InterstitialAdContext context)
{
    static constexpr std::array<const char*, 12> names {"Pvp", "Tournament", "FastPlay", "Dms", "RankedPlay",
        "Wagering", "TreeClimb", "TournamentX", "Feast", "VictoryRush", "ZaveVirer", "GameNight"};
    return NameAt(names, static_cast<int>(context));
}

} // namespace ruvo::ads

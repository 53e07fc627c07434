/*
 * Builds the placements handed to the ads SDK and compares or prints them. The overloads taking a
 * context convert it to its name and pass it on to the text versions, so both give the same keys.
 * The order of extras is part of a placement's identity here, because the comparison works on
 * their printed text.
 */
#include "services/ads/AdPlacement.h"

#include <utility>

namespace ruvo::ads {

using sdk::Placement;

Placement AdPlacement::PlayedTurnPlacement(InterstitialAdContext context, int turnCount)
{
    return PlayedTurnPlacement(ToString(context), turnCount);
}

Placement AdPlacement::PlayedTurnPlacement(const std::string& gameType, int turnCount)
{
    return Placement("gameboard.played_turn", {{"game_mode", gameType}, {"turn", std::to_string(turnCount)}});
}

Placement AdPlacement::RolledDazuPlacement(const std::string& gameType, int turnCount, int rollCount)
{
    return Placement("gameboard.roll",
        {{"game_mode", gameType}, {"turn", std::to_string(turnCount)}, {"roll", std::to_string(rollCount)}});
}

Placement AdPlacement::IncentivizedVideoActionPlacement(IncentivizedVideoContext context, const std::string& screen)
{
    return IncentivizedVideoActionPlacement(ToString(context), screen);
}

Placement AdPlacement::IncentivizedVideoActionPlacement(const std::string& action, const std::string& screen)
{
    // For example, action "MazeCoin" on screen "store.mainstore" gives
    // "store.mainstore.MazeCoin.alternate_payment".
    return Placement(screen + "." + action + ".alternate_payment", {{"screen", screen}, {"action", action}});
}

Placement AdPlacement::IncentivizedVideoRewardPlacement(IncentivizedVideoContext context, const std::string& screen)
{
    return IncentivizedVideoStoreRewardPlacement(ToString(context), screen);
}

Placement AdPlacement::IncentivizedVideoRewardPlacement(IncentivizedVideoContext context, const std::string& screen,
    const std::string& gameType, int turnCount, int rollCount)
{
    return IncentivizedVideoStoreRewardPlacement(ToString(context), screen, gameType, turnCount, rollCount);
}

Placement AdPlacement::IncentivizedVideoStoreRewardPlacement(const std::string& reward, const std::string& screen,
    const std::optional<std::string>& gameType, std::optional<int> turnCount, std::optional<int> rollCount)
{
    Placement placement(screen + "." + reward, {{"commodity", reward}, {"screen", screen}});
    // All three or none: a turn count without a roll count, for instance, is dropped and leaves
    // only commodity and screen.
    if (gameType && turnCount && rollCount) {
        placement.SetExtra("game_mode", *gameType);
        placement.SetExtra("turn", std::to_string(*turnCount));
        placement.SetExtra("roll", std::to_string(*rollCount));
    }
    return placement;
}

Placement AdPlacement::OfferwallPlacement(const std::string& storefrontContext)
{
    return Placement(std::string(AdPlacementScreens::Store) + "_" + storefrontContext);
}

Placement AdPlacement::BannerAdsPlacement(const std::optional<std::string>& placement)
{
    // An empty text still counts as a given name; only an absent one selects the default
    // placement.
    return placement ? Placement(*placement) : Placement();
}

std::string PlacementExtensions::ExtrasString(const Placement& placement)
{
    std::string text;
    for (const auto& [key, value] : placement.Extras)
        text += "Key = " + key + ", Value = " + value + "\n";
    return text;
}

std::string PlacementExtensions::ToFormattedString(const Placement& placement)
{
    std::string text = "Key: " + placement.Primary;
    // The heading is left out when there are no extras, so the text then ends right after the key,
    // without a line break.
    if (!placement.Extras.empty())
        text += "\nExtras:\n" + ExtrasString(placement);
    return text;
}

bool PlacementExtensions::IsEqual(const Placement* placement, const Placement* otherPlacement)
{
    // Two absent placements are not equal either.
    if (!placement || !otherPlacement)
        return false;
    // Comparing the printed extras covers keys, values and order in one step, so the same pairs
    // added in another order differ.
    return placement->Primary == otherPlacement->Primary && ExtrasString(*placement) == ExtrasString(*otherPlacement);
}

} // namespace ruvo::ads

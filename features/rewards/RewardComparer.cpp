/*
 * Finds a commodity key's importance through a chain of tests in which the first match wins, and
 * compares two keys by the difference of their importances.
 */
#include "features/rewards/RewardComparer.h"

#include "services/economy/CommodityDefinitions.h"

namespace ruvo::ui {

std::int32_t RewardComparer::GetRewardImportance(const std::string& commodityKey) const
{
    if (CommodityDefinitions::IsVanityDie(commodityKey))
        return _hierarchy._vanityDazuImportance;
    if (CommodityDefinitions::IsVanityFrame(commodityKey))
        return _hierarchy._vanityFrameImportance;
    if (commodityKey == CommodityDefinitions::CommodityKeyBonusRolls)
        return _hierarchy._bonusRollImportance;
    if (commodityKey == CommodityDefinitions::CommodityKeyDiamonds)
        return _hierarchy._diamondImportance;
    if (commodityKey == CommodityDefinitions::CommodityKeyStars)
        return _hierarchy._xpImportance;
    return _hierarchy._unknownCommodityImportance;
}

int RewardComparer::Compare(const std::string& x, const std::string& y) const
{
    // With importances 10 and 30 the result is -20, so x sorts before y; keys of equal importance
    // give 0 and tie.
    return GetRewardImportance(x) - GetRewardImportance(y);
}

} // namespace ruvo::ui

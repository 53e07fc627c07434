/*
 * Decides whether an ad type or placement may be shown, from configured ad variables and from game
 * settings. The offerwall check joins both: it asks the variables for switches and caps first,
 * then the settings, and the first refusal gives the reason. Variables that are not configured
 * refuse nothing, while a type stays off until its setting says true.
 */
#include "services/sdk/VariableAdShowOption.h"

#include <charconv>
#include <limits>

namespace ruvo::sdk {

bool VariableAdShowOption::IsDisabled(const std::string& key) const
{
    auto found = _variables.ConfiguredValues.find(key);
    if (found == _variables.ConfiguredValues.end())
        return false;
    // Only these two spellings count as false; a variable without a value equals neither and so
    // disables.
    if (found->second == "false" || found->second == "False")
        return false;
    return true;
}

bool VariableAdShowOption::IsCapped(const std::string& key) const
{
    auto found = _variables.ConfiguredValues.find(key);
    if (found == _variables.ConfiguredValues.end())
        return false;
    const auto counter = _variables.CurrentCounters.try_emplace(key, 0).first->second;
    std::int64_t cap = std::numeric_limits<std::int64_t>::max();
    if (found->second) {
        const auto& text = *found->second;
        std::int64_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The number must fill the whole text: "5x" stops early and leaves the largest cap.
        if (error == std::errc() && end == text.data() + text.size())
            cap = parsed;
    }
    // With a counter of 3, a cap of 3 is reached and one of 4 is not. A cap of 0 is reached even
    // at counter 0, and a negative cap never applies.
    return cap >= 0 && cap <= counter;
}

const char* VariableAdShowOption::EnabledKey(AdType type)
{
    switch (type) {
    case AdType::BANNER:
        return BannersKey;
    case AdType::INTERSTITIAL:
        return InterstitialsKey;
    case AdType::REWARDED:
        return RewardedVideosKey;
    case AdType::OFFERWALL:
        return OfferwallsKey;
    case AdType::NONE:
        return nullptr;
    }
    return nullptr;
}

bool VariableAdShowOption::IsTypeEnabled(AdType type) const
{
    const char* key = EnabledKey(type);
    return key && Setting(key, false);
}

bool VariableAdShowOption::IsPlacementEnabled(AdType type, const std::string& placement) const
{
    const char* key = EnabledKey(type);
    return key && Setting(std::string(key) + "." + placement, true);
}

Availability VariableAdShowOption::IsOfferwallPlacementAvailable(const std::string& placement) const
{
    if (IsDisabled(OfferwallToggle))
        return Availability::No("type_ineligible");
    // For the placement "store" the variables are ads_offerwall_toggle_store and
    // ads_offerwall_cap_store, but the game setting is Ads.Enabled.Offerwalls.store.
    if (IsDisabled(std::string(OfferwallToggle) + "_" + placement))
        return Availability::No("placement_ineligible");
    if (IsCapped(OfferwallCap))
        return Availability::No("type_capped");
    if (IsCapped(std::string(OfferwallCap) + "_" + placement))
        return Availability::No("placement_capped");
    if (!IsTypeEnabled(AdType::OFFERWALL))
        return Availability::No(ToString(AdFailureReason::NO_AD_ENABLED));
    if (!IsPlacementEnabled(AdType::OFFERWALL, placement))
        return Availability::No(ToString(AdFailureReason::NO_PLACEMENT_ENABLED));
    return Availability::Yes();
}

} // namespace ruvo::sdk

#pragma once

// Server-driven switches and caps of ad types and placements, for the ads wrapper of the platform SDK.
//
// AdVariableManager holds the configured ad variables (name to an optional text value, as the mediation's
// configuration gives them) and the current counters of the cap variables. VariableAdShowOption reads them
// and the game settings: "Ads.Enabled.Banners", "Ads.Enabled.Interstitials", "Ads.Enabled.Rewarded.Videos",
// "Ads.Enabled.Offerwalls" switch a type on (off unless the setting says true), and the same key + "." +
// placement switches one placement off (on unless the setting says false). Game settings come through a
// reader the game installs (its server settings service); without one every setting reads its default.

#include "platform/sdk/Ads.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ruvo::sdk {

class AdVariableManager {
public:
    // Configured value of each variable; a variable may be configured without a value.
    std::map<std::string, std::optional<std::string>> ConfiguredValues;
    std::map<std::string, std::int64_t> CurrentCounters;
};

class VariableAdShowOption {
public:
    static constexpr const char* BannersKey = "Ads.Enabled.Banners";
    static constexpr const char* InterstitialsKey = "Ads.Enabled.Interstitials";
    static constexpr const char* RewardedVideosKey = "Ads.Enabled.Rewarded.Videos";
    static constexpr const char* OfferwallsKey = "Ads.Enabled.Offerwalls";
    static constexpr const char* OfferwallToggle = "ads_offerwall_toggle";
    static constexpr const char* OfferwallCap = "ads_offerwall_cap";

    using GameSettingReader = std::function<bool(const std::string& key, bool defaultValue)>;

    VariableAdShowOption(AdVariableManager& variables, GameSettingReader settings = {})
        : _variables(variables)
        , _settings(std::move(settings))
    { }

    // Configured: its bool value, true (disabled) when it has none or none that reads as a bool.
    // Not configured: false.
    bool IsDisabled(const std::string& key) const;
    // Configured: a counter is created at 0 when absent; the cap is the configured number (none, or not a
    // number: the largest 64-bit number); capped when the cap is at least 0 and not above the counter.
    // Not configured: false.
    bool IsCapped(const std::string& key) const;
    bool IsBannerEnabled() const { return Setting(BannersKey, false); }
    bool IsTypeEnabled(AdType type) const;
    bool IsPlacementEnabled(AdType type, const std::string& placement) const;
    Availability IsOfferwallPlacementAvailable(const std::string& placement) const;

    static const char* EnabledKey(AdType type);

private:
    bool Setting(const std::string& key, bool defaultValue) const
    {
        return _settings ? _settings(key, defaultValue) : defaultValue;
    }

    AdVariableManager& _variables;
    GameSettingReader _settings;
};

} // namespace ruvo::sdk

/*
 * Finds the settings service on demand and answers from it, or from the coded default when there
 * is none.
 */
#include "services/ads/IncentivizedAdsConfigurator.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "services/settings/ConfigManagerV2.h"

namespace ruvo::ads {

ConfigManagerV2* IncentivizedAdsConfigurator::Settings()
{
    if (auto* kept = _configManagerV2.Get())
        return kept;
    // Looked up again on each call until one is found, so a manager registered late is still
    // picked up by an existing configurator.
    if (auto* registered = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>()) {
        _configManagerV2 = registered;
        return registered;
    }
    LogManager::Instance().GetLogger("IncentivizedAdsConfigurator")->Error(ConfigManagerMissing);
    return nullptr;
}

int IncentivizedAdsConfigurator::Int(const char* key, int defaultValue)
{
    auto* settings = Settings();
    // A missing manager and a missing key end in the same default.
    return settings ? settings->GetIntGameConfig(key, defaultValue) : defaultValue;
}

float IncentivizedAdsConfigurator::MaxDailyTeamGoalsVideoContributionProportion()
{
    constexpr float defaultValue = 0.5f;
    auto* settings = Settings();
    return settings ? settings->GetFloatGameConfig(Keys::MaxDailyTeamGoalsVideoContributionProportion, defaultValue)
                    : defaultValue;
}

} // namespace ruvo::ads

#include "services/device/DeviceModelWorkarounds.h"

#include "core/common/LogManager.h"
#include "platform/engine/Preferences.h"
#include "services/app/PreferenceStoreExtras.h"
#include "services/device/DeviceQualityManager.h"

#include <algorithm>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("DeviceSpecificBootstrap");
}

} // namespace

bool DeviceMatcher::Matches() const
{
    const auto model = DeviceSpecificBootstrap::CurrentDeviceModel();
    return std::find(DeviceModels.begin(), DeviceModels.end(), model) != DeviceModels.end();
}

std::string DeviceSpecificBootstrap::CurrentDeviceModel()
{
    auto forced = PreferenceStoreExtras::Store().GetString(ForcedDeviceModelKey);
    return forced.empty() ? DeviceQualityManager::Facts().DeviceModel : forced;
}

void DeviceSpecificBootstrap::ForceDeviceModel(const std::string& model)
{
    PreferenceStoreExtras::Store().SetString(ForcedDeviceModelKey, model);
    Log()->Info("Device model {0} stored. Restart to use it.", model);
}

void DeviceSpecificBootstrap::ClearForcedDeviceModel()
{
    PreferenceStoreExtras::Store().DeleteKey(ForcedDeviceModelKey);
    Log()->Info("Cleared stored forced device model. Restart to use native.");
}

void DeviceSpecificBootstrap::Start()
{
    for (const auto& config : Configs) {
        if (!config.Matcher || !config.Matcher->Matches())
            continue;
        Log()->Info("Performing actions");
        for (const auto& action : config.Actions)
            if (action)
                action->Perform();
    }
}

} // namespace ruvo

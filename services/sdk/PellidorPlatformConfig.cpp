/*
 * Turns the installed platform SDK setting into a config whose State tells apart an absent, a bad
 * and a readable one. Load returns the default Missing config when there is no setting; otherwise
 * Parse starts from Unreadable and reaches Read only at its end.
 */
#include "services/sdk/PellidorPlatformConfig.h"

#include "core/common/DeploymentSettings.h"
#include "platform/engine/JsonLimits.h"

#include <nlohmann/json.hpp>

namespace ruvo::sdk {

PellidorPlatformConfig PellidorPlatformConfig::Load()
{
    const auto text = DeploymentSettings::PlatformSdkConfig();
    if (!text)
        return {};
    return Parse(*text);
}

PellidorPlatformConfig PellidorPlatformConfig::Parse(const std::string& json)
{
    PellidorPlatformConfig config;
    config.State = Status::Unreadable;
    if (!engine::JsonNestingWithin(json, 4))
        return config;
    // With exceptions off, bad text gives a discarded value, which is not an object, so it ends in
    // the same check as an array.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object())
        return config;
    auto text = [&](const char* name, std::string& field) {
        if (auto found = root.find(name); found != root.end() && found->is_string())
            field = found->get<std::string>();
    };
    text("appKey", config.AppKey);
    text("tessarinKey", config.TessarinKey);
    text("supportApiKey", config.SupportApiKey);
    text("supportDomain", config.SupportDomain);
    text("supportAppId", config.SupportAppId);
    text("messagingHost", config.MessagingHost);
    text("notificationReceiverClass", config.NotificationReceiverClass);
    text("sdkVersion", config.SdkVersion);
    text("rewardedAdUnitId", config.RewardedAdUnitId);
    text("rewardedAdUnitIdTest", config.RewardedAdUnitIdTest);
    if (auto found = root.find("production"); found != root.end() && found->is_boolean())
        config.Production = found->get<bool>();
    // Read says only that the text was an object: an absent or wrongly typed field keeps its
    // default.
    config.State = Status::Read;
    return config;
}

} // namespace ruvo::sdk

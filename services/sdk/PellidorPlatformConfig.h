#pragma once

// PellidorPlatformConfig: the platform SDK's configuration. Every value is a deployment setting, none is in
// the source: the JSON object of RUVO_PLATFORM_SDK_CONFIG (core/common/DeploymentSettings), with the texts
//   "appKey"                     the analytics app key
//   "tessarinKey"                the server-platform key (user segments)
//   "supportApiKey", "supportDomain", "supportAppId"   the customer-support SDK
//   "messagingHost"              the in-app messaging server
//   "notificationReceiverClass"  the Android notification receiver class, with its package
//   "sdkVersion"
//   "rewardedAdUnitId", "rewardedAdUnitIdTest"   the production and the test rewarded-video ad unit
// and the bool "production". Unknown fields are ignored (the native SDK reads its own: attribution tokens,
// crash-reporter keys ...). Values are never logged.

#include <string>

namespace ruvo::sdk {

struct PellidorPlatformConfig {
    enum class Status { Missing, Unreadable, Read };

    Status State = Status::Missing;
    bool Production = false;
    std::string AppKey;
    std::string TessarinKey;
    std::string SupportApiKey;
    std::string SupportDomain;
    std::string SupportAppId;
    std::string MessagingHost;
    std::string NotificationReceiverClass;
    std::string SdkVersion;
    std::string RewardedAdUnitId;
    std::string RewardedAdUnitIdTest;

    bool IsValid() const { return State == Status::Read; }

    // From the installed deployment settings.
    static PellidorPlatformConfig Load();
    static PellidorPlatformConfig Parse(const std::string& json);
};

} // namespace ruvo::sdk

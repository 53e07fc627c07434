#pragma once

// Workarounds for particular device models (DeviceSpecificBootstrap). Each configuration pairs a model
// matcher with the actions to take on such a device; on start the component performs the actions of
// every configuration that matches. The model is the preference "forcedDeviceModel" when set (a developer
// command that takes effect at the next start), else the system's. Main thread.

#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo {

class DeviceMatcher {
public:
    virtual ~DeviceMatcher() = default;
    std::vector<std::string> DeviceModels;
    // The current model is one of DeviceModels (exact, case-sensitive).
    virtual bool Matches() const;
};

class DeviceSpecificAction {
public:
    virtual ~DeviceSpecificAction() = default;
    virtual void Perform() = 0;
};

class DeviceSpecificBootstrap final : public engine::Component {
public:
    static constexpr const char* ForcedDeviceModelKey = "forcedDeviceModel";

    struct Config {
        std::shared_ptr<DeviceMatcher> Matcher;
        std::vector<std::shared_ptr<DeviceSpecificAction>> Actions;
    };
    std::vector<Config> Configs;

    static std::string CurrentDeviceModel();
    static void ForceDeviceModel(const std::string& model);
    static void ClearForcedDeviceModel();

    void Start() override;
};

} // namespace ruvo

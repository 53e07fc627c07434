#pragma once

// RidaDezer: the clock the game gives the platform SDK's in-app messaging: the server time as the network service
// estimates it, and the device's UTC clock. Any thread.

#include "services/sdk/IClockProvider.h"

namespace ruvo::ui {

class RidaDezer final : public IClockProvider {
public:
    TimePoint GetServerTime() const override;
    TimePoint GetDeviceTime() const override;
};

} // namespace ruvo::ui

#pragma once

// PushApprovalManager: the device's loud-push status (notifications that sound and show) for the push opt-in,
// and the one request for notification permission at start. Loud push counts as enabled: the platform bridge
// reports no status yet, so LoudPushStatusUpdatedEvent is the only way the status changes for the listeners.
// When created it registers in the service locator and, unless the UI-automation harness runs (a configuration
// address was given at launch), lets the operating system ask for notification permission through the platform
// bridge. A long-lived component of the singletons. Main thread.

#include "platform/engine/Component.h"

namespace ruvo {

class PushApprovalManager final : public engine::Component {
public:
    bool IsLoudPushEnabled() const { return true; }
    bool IsLoudPushSettingRetrieved() const { return true; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace ruvo

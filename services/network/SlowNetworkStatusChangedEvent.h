#pragma once

// Raised on the domain-event bus when an HTTP exchange has been silent longer than the slow-network
// threshold (IsNetworkSlow true, reason "NoResponseWithinThresholdSeconds"), and again with the
// all-clear when an exchange next completes. One record is reused for every raise.

#include "platform/net/HttpTransport.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {

struct SlowNetworkStatusChangedEvent {
    bool IsNetworkSlow = false;
    // The exchange that was silent, or the one that completed.
    std::shared_ptr<net::IHttpCall> NetworkRequest;
    std::optional<std::string> OfflineReason;
};

} // namespace ruvo

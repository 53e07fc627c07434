#pragma once

// Raised on the domain-event bus whenever the client's online flag really changes: going offline it
// names the request whose trouble switched the client offline and the reason; going online both are
// none. A new record for every change.

#include "services/network/NetworkRequest.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {

struct ConnectivityChangedEvent {
    bool IsOnline = true;
    std::shared_ptr<ruvo::NetworkRequest<>> NetworkRequest;
    std::optional<std::string> OfflineReason;
};

} // namespace ruvo

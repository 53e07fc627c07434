#pragma once

#include "core/common/messages/Error.h"
#include "core/common/messages/events/PusherAuthResponse.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvo {

// Authorizes the connection for a private or presence channel. Called on the main thread; the
// completion handler runs once, on the main thread, with the authorization or the error.
class IAuthorizer {
public:
    using CompletionHandler = std::function<void(std::shared_ptr<const PusherAuthResponse> response, ErrorPtr error)>;

    virtual ~IAuthorizer() = default;
    virtual void Authorize(const std::string& channelName, const std::string& socketId, CompletionHandler onDone) = 0;
};

} // namespace ruvo

#pragma once

// The domain event that announces a completed device-open call, with its reply. The user service raises it;
// the realtime channel service handles it.

#include <memory>
#include <utility>

namespace ruvo {

struct OpenResponse;

struct AppOpenEvent {
    explicit AppOpenEvent(std::shared_ptr<OpenResponse> response)
        : Response(std::move(response))
    { }

    std::shared_ptr<OpenResponse> Response;
};

} // namespace ruvo

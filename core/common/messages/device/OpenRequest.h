#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The body of the device-open call at every session start. The Facebook access token is a
// credential: the text form masks it.
class OpenRequest : public Request {
public:
    OpenRequest() = default;

    std::optional<std::string> PushToken;
    std::optional<std::string> FacebookAccessToken;

    // "[OpenRequest PushToken=... FacebookAccessToken=***]".
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &OpenRequest::PushToken), Field(2, &OpenRequest::FacebookAccessToken));
    }
};
RUVO_WIRE_DECLARE(102, OpenRequest);

} // namespace ruvo

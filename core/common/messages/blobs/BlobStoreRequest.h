#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// A request to the server's blob store: the sender's current time (UTC) and a signature text.
// No operation of the client sends it.
class BlobStoreRequest : public Request {
public:
    BlobStoreRequest() = default;

    DateTime CurrentUtcDateTime;
    std::optional<std::string> Signature;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &BlobStoreRequest::CurrentUtcDateTime), Field(2, &BlobStoreRequest::Signature));
    }
};
RUVO_WIRE_DECLARE(17, BlobStoreRequest);

} // namespace ruvo

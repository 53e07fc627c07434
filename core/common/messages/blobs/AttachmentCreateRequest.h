#pragma once

#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The attachment of a direct-chat message to be created: its content as Base64 text and its MIME type.
struct AttachmentCreateRequest {
    std::optional<std::string> Base64Payload;
    std::optional<std::string> MimeType;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &AttachmentCreateRequest::Base64Payload), Field(2, &AttachmentCreateRequest::MimeType));
    }
};
RUVO_WIRE_DECLARE(241, AttachmentCreateRequest);

} // namespace ruvo

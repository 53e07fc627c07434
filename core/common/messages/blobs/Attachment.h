#pragma once

#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The attachment of a received direct-chat message: where its content is and its MIME type.
struct Attachment {
    std::optional<std::string> Url;
    std::optional<std::string> MimeType;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &Attachment::Url), Field(2, &Attachment::MimeType));
    }
};
RUVO_WIRE_DECLARE(240, Attachment);

} // namespace ruvo

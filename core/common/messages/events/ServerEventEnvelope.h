#pragma once

// The envelope of a server event as the realtime channel delivers it: a JSON object with the
// event's name in "Type", its body in "Base64Data" (the event message's bytes in standard padded
// Base64) and, optionally, an id of this one event in "UniqueId". Members are matched by exact
// name; other members are ignored.
//
// Parsed on the realtime socket's thread; the text is outside input, so every failure (not JSON,
// not an object, a missing or non-string member, bad Base64, nesting too deep) is an error value.
// Parsing never throws.

#include "core/wire/KeyValuePair.h"

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

struct ServerEventEnvelope {
    std::string Type;
    Bytes Body;
    std::optional<std::string> UniqueId;

    // The envelope, or nullopt with the reason in `error` (when given). The reason names the
    // problem, never the payload.
    static std::optional<ServerEventEnvelope> Parse(std::string_view json, std::string* error = nullptr);
};

} // namespace ruvo

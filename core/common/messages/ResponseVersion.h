#pragma once

#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The version text of a server manifest, cached by the feature service that holds the manifest and
// sent with its next fetch.
struct ResponseVersion {
    std::optional<std::string> Value;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &ResponseVersion::Value)); }
};
RUVO_WIRE_DECLARE(570, ResponseVersion);

} // namespace ruvo

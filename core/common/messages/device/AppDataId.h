#pragma once

#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The random id of this installation's data, kept in the disk cache: it stays the same until the
// cache is cleared.
struct AppDataId {
    // A fresh random GUID in its 36-character text form.
    AppDataId();

    std::optional<std::string> Id;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AppDataId::Id)); }
};
RUVO_WIRE_DECLARE(573, AppDataId);

} // namespace ruvo

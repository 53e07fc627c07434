/*
 * Carries one suggested name as wire field 1, alone or wrapped in a Response; an absent name
 * differs from an empty one.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// A suggested user name.
struct SuggestedNameDto {
    std::optional<std::string> SuggestedName;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &SuggestedNameDto::SuggestedName)); }
};
RUVO_WIRE_DECLARE(338, SuggestedNameDto);
RUVO_WIRE_DECLARE(339, Response<SuggestedNameDto>);

} // namespace ruvo

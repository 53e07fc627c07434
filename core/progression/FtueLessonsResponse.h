#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

namespace ruvo {

// The first-time-experience lessons. Completed by the onboarding messages; carried empty until then.
struct FtueLessonsResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(206, FtueLessonsResponse);
RUVO_WIRE_DECLARE(207, Response<FtueLessonsResponse>);

} // namespace ruvo

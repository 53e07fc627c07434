#pragma once

// The daily team goal's reply and the body that starts it.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The daily team goal. Completed by the club messages; carried empty until then.
struct DailyTeamGoalResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(616, DailyTeamGoalResponse);
RUVO_WIRE_DECLARE(617, Response<DailyTeamGoalResponse>);

// Starts a daily team goal with the members who take part.
struct StartDailyTeamGoalRequest : Request {
    std::optional<std::string> DailyTeamGoalId;
    std::optional<std::vector<std::int32_t>> UserIds;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &StartDailyTeamGoalRequest::DailyTeamGoalId), Field(2, &StartDailyTeamGoalRequest::UserIds));
    }
};
RUVO_WIRE_DECLARE(618, StartDailyTeamGoalRequest);

} // namespace ruvo

#pragma once

#include "core/common/messages/Response.h"
#include "core/common/messages/actions/FailedClientActionInfo.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The server's answer to a batch: which action ids it applied, left for later, or rejected, and
// when to send the rest again. A list of which no element arrives stays absent.
struct ClientActionsResponse {
    std::optional<std::vector<std::string>> Processed;
    std::optional<std::vector<std::string>> Unprocessed;
    // Not read by the client: failures are taken from FailedDetails.
    std::optional<std::vector<std::string>> Failed;
    std::optional<TimeSpan> RetryAfter;
    std::optional<std::vector<std::shared_ptr<FailedClientActionInfo>>> FailedDetails;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ClientActionsResponse::Processed), Field(2, &ClientActionsResponse::Unprocessed),
            Field(3, &ClientActionsResponse::Failed), Field(4, &ClientActionsResponse::RetryAfter),
            Field(5, &ClientActionsResponse::FailedDetails));
    }
};
RUVO_WIRE_DECLARE(251, ClientActionsResponse);
RUVO_WIRE_DECLARE(252, Response<ClientActionsResponse>);

} // namespace ruvo

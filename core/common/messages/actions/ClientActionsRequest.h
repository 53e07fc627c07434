#pragma once

#include "core/common/messages/Request.h"
#include "core/common/messages/actions/ClientAction.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// One batch of recorded actions, of any subtypes, in the order the log queued them. Each element
// travels in the root form, so it reads back as its concrete subtype.
class ClientActionsRequest : public Request {
public:
    ClientActionsRequest() = default;

    std::optional<std::vector<std::shared_ptr<ClientAction>>> ClientActions;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &ClientActionsRequest::ClientActions)); }
};
RUVO_WIRE_DECLARE(250, ClientActionsRequest);

} // namespace ruvo

#pragma once

#include "core/common/messages/actions/ClientAction.h"
#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// A developer grant of experience, recorded as a client action (nested in the root's field 100004).
class PlayerXpDebugGrantAction : public ClientAction {
public:
    std::int64_t Value = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(ClientAction::WireFields(), Field(101, &PlayerXpDebugGrantAction::Value));
    }
};
RUVO_WIRE_DECLARE_SUBTYPE(2, 100004, PlayerXpDebugGrantAction);

} // namespace ruvo

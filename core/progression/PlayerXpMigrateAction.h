#pragma once

#include "core/common/messages/actions/ClientAction.h"
#include "core/wire/Record.h"

namespace ruvo {

// A migration of the player's experience, recorded as a client action (nested in the root's field
// 100003); it carries only the root's fields.
class PlayerXpMigrateAction : public ClientAction {
public:
    static constexpr auto WireFields() { return ClientAction::WireFields(); }
};
RUVO_WIRE_DECLARE_SUBTYPE(4, 100003, PlayerXpMigrateAction);

} // namespace ruvo

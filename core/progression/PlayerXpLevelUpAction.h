#pragma once

#include "core/common/messages/actions/ClientAction.h"
#include "core/progression/PlayerXpLevelDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The levels a player reached, recorded as a client action (nested in the root's field 100002).
class PlayerXpLevelUpAction : public ClientAction {
public:
    std::optional<std::vector<std::shared_ptr<PlayerXpLevelDto>>> Levels;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(ClientAction::WireFields(), Field(101, &PlayerXpLevelUpAction::Levels));
    }
};
RUVO_WIRE_DECLARE_SUBTYPE(3, 100002, PlayerXpLevelUpAction);

} // namespace ruvo

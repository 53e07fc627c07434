#pragma once

#include "core/common/messages/actions/ClientAction.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// Equips a vanity item while the client works offline: the item's commodity key and the name of
// its vanity type. The game's own action, nested in the root's field 100.
class EquipVanityItemClientAction : public ClientAction {
public:
    std::optional<std::string> CommodityKey;
    std::optional<std::string> VanityItemType;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(ClientAction::WireFields(), Field(101, &EquipVanityItemClientAction::CommodityKey),
            Field(102, &EquipVanityItemClientAction::VanityItemType));
    }
};
RUVO_WIRE_DECLARE_SUBTYPE(6, 100, EquipVanityItemClientAction);

} // namespace ruvo

#pragma once

#include "core/common/messages/actions/ClientAction.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// Inventory changes that the client has credited locally and the server is to apply (nested in the
// root's field 100000).
class TransactionClientAction : public ClientAction {
public:
    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> Adjustments;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(ClientAction::WireFields(), Field(101, &TransactionClientAction::Adjustments));
    }
};
RUVO_WIRE_DECLARE_SUBTYPE(1, 100000, TransactionClientAction);

} // namespace ruvo

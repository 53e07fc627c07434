#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/InventoryInfo.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The inventory as a list of commodity records: one per owned commodity. Gifts is absent on
// construction and not read by the client; Items starts empty.
struct InventoryGetResponse {
    std::optional<std::vector<std::shared_ptr<InventoryInfo>>> Gifts;
    std::vector<std::shared_ptr<InventoryInfo>> Items;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &InventoryGetResponse::Gifts), Field(2, &InventoryGetResponse::Items));
    }
};
RUVO_WIRE_DECLARE(159, InventoryGetResponse);
RUVO_WIRE_DECLARE(160, Response<InventoryGetResponse>);

} // namespace ruvo

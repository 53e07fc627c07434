#pragma once

#include "core/common/messages/actions/ClientAction.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// A purchase from the game's own store, recorded as a client action (nested in the root's field
// 100001). Signature is the server's and is carried unchanged.
class InternalPurchaseAction : public ClientAction {
public:
    std::optional<std::string> StoreListingName;
    std::optional<std::string> IapSku;
    std::optional<std::int32_t> PurchaseLimitPerCustomer;
    std::optional<TimeSpan> PurchaseLimitReset;
    std::shared_ptr<InventoryAdjustmentDto> Debits;
    std::shared_ptr<InventoryAdjustmentDto> Credits;
    std::optional<std::map<std::string, std::shared_ptr<InventoryAdjustmentDto>>> ExtraCredits;
    std::optional<std::string> Signature;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using A = InternalPurchaseAction;
        return Fields(ClientAction::WireFields(), Field(101, &A::StoreListingName), Field(102, &A::IapSku),
            Field(103, &A::PurchaseLimitPerCustomer), Field(104, &A::PurchaseLimitReset), Field(150, &A::Debits),
            Field(151, &A::Credits), Field(152, &A::ExtraCredits), Field(153, &A::Signature));
    }
};
RUVO_WIRE_DECLARE_SUBTYPE(5, 100001, InternalPurchaseAction);

} // namespace ruvo

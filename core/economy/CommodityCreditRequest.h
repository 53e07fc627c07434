#pragma once

#include "core/common/messages/Request.h"
#include "core/economy/InventoryItemType.h"
#include "core/economy/LedgerEntryTypeDto.h"
#include "core/economy/ReferenceType.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The body of POST "inventory/adjust": credits (or debits) one commodity of one user and says which
// ledger entry records it and what caused it. Field 10 is not used.
struct CommodityCreditRequest : Request {
    std::int32_t UserId = 0;
    std::optional<std::string> CommodityKey;
    std::int32_t Quantity = 0;
    std::shared_ptr<LedgerEntryTypeDto> LedgerEntryType;
    std::optional<std::string> Memo;
    std::shared_ptr<ruvo::ReferenceType> ReferenceType;
    std::optional<std::string> ReferenceId;
    std::optional<ruvo::ReferenceAction> ReferenceAction;
    InventoryItemType ItemType = InventoryItemType::Own;
    std::optional<std::string> TransactionId;
    std::optional<std::vector<std::string>> Tags;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = CommodityCreditRequest;
        return Fields(Field(1, &C::UserId), Field(2, &C::CommodityKey), Field(3, &C::Quantity),
            Field(4, &C::LedgerEntryType), Field(5, &C::Memo), Field(6, &C::ReferenceType), Field(7, &C::ReferenceId),
            Field(8, &C::ReferenceAction), Field(9, &C::ItemType), Field(11, &C::TransactionId), Field(12, &C::Tags));
    }
};
RUVO_WIRE_DECLARE(150, CommodityCreditRequest);

} // namespace ruvo

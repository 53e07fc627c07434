#pragma once

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/StoreListingSkuDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// Redeems a purchase of one store listing, with the store's receipt.
struct PurchaseRequest : Request {
    std::optional<std::string> StoreListingName;
    std::optional<std::string> StoreReceiptData;
    std::optional<std::string> StoreReceiptSignature;
    bool IsDebug = false;
    std::optional<std::string> TransactionId;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PurchaseRequest::StoreListingName), Field(2, &PurchaseRequest::StoreReceiptData),
            Field(3, &PurchaseRequest::StoreReceiptSignature), Field(4, &PurchaseRequest::IsDebug),
            Field(5, &PurchaseRequest::TransactionId));
    }
};
RUVO_WIRE_DECLARE(127, PurchaseRequest);

// The reply of a purchase: the inventory transaction it made and the listing bought.
struct PurchaseResponse {
    std::shared_ptr<InventoryTransactionResponse> TransactionResponse;
    std::shared_ptr<StoreListingSkuDto> PurchasedStoreListing;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &PurchaseResponse::TransactionResponse), Field(2, &PurchaseResponse::PurchasedStoreListing));
    }
};
RUVO_WIRE_DECLARE(128, PurchaseResponse);
RUVO_WIRE_DECLARE(129, Response<PurchaseResponse>);

} // namespace ruvo

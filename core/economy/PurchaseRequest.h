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

// Redeems a purchase of one store listing: the body of the real-money route, with the phone store's
// receipt and its signature, and of the in-game route, whose receipt texts are placeholders. The
// receipt and signature are purchase credentials: carried unchanged, masked in the text form.
// IsDebug is always written; the purchase paths leave it false and nothing outside sets it.
// Writing a SubscriptionPurchaseRequest through this record's writer is refused: it has its own.
struct PurchaseRequest : Request {
    std::optional<std::string> StoreListingName;
    std::optional<std::string> StoreReceiptData;
    std::optional<std::string> StoreReceiptSignature;
    bool IsDebug = false;
    std::optional<std::string> TransactionId;

    // "[PurchaseRequest StoreListingName={name} StoreReceiptData={***} StoreReceiptSignature={***}
    // IsDebug={True|False} TransactionId={id}]".
    virtual std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PurchaseRequest::StoreListingName), Field(2, &PurchaseRequest::StoreReceiptData),
            Field(3, &PurchaseRequest::StoreReceiptSignature), Field(4, &PurchaseRequest::IsDebug),
            Field(5, &PurchaseRequest::TransactionId));
    }

protected:
    // The fields of this record's text form, for a derived request's text to continue.
    std::string FieldsText() const;
};
RUVO_WIRE_DECLARE(127, PurchaseRequest);

// The reply of a purchase: the inventory transaction it made (the new inventory and the applied
// adjustments) and the listing bought. Polymorphic so that this record's writer refuses a
// SubscriptionPurchaseResponse, which has its own.
struct PurchaseResponse {
    PurchaseResponse() = default;
    PurchaseResponse(const PurchaseResponse&) = default;
    PurchaseResponse& operator=(const PurchaseResponse&) = default;
    virtual ~PurchaseResponse() = default;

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

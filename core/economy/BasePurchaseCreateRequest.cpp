/*
 * Validates a purchase request, renders it as text and holds its wire definition.
 */
#include "core/economy/BasePurchaseCreateRequest.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

ValidationResult BasePurchaseCreateRequest::IsValid() const
{
    // Begins with the base request's own checks, then adds to that result. The two receipt checks
    // are independent, so a GoogleCheckout purchase without either text gets both errors.
    ValidationResult result = Request::IsValid();
    if (Store == PlatformStore::GoogleCheckout) {
        if (!StoreReceiptData || StoreReceiptData->empty())
            result.AddError("StoreReceiptData is required");
        if (!StoreReceiptSignature || StoreReceiptSignature->empty())
            result.AddError("StoreReceiptSignature is required");
    }
    return result;
}

std::string BasePurchaseCreateRequest::ToString() const
{
    using namespace CredentialText;
    // A store number outside the enumeration (a value no reader accepts) shows as its number.
    const std::string store = wire::EnumToString(Store);
    // Receipt data and signature go through Masked; a new member that holds a credential must do
    // the same.
    return "[BasePurchaseCreateRequest IsDebug=" + Bool(IsDebug) + " UserId=" + std::to_string(UserId)
        + " Store=" + store + " StoreUserId=" + Plain(StoreUserId) + " StoreReceiptData=" + Masked(StoreReceiptData)
        + " StoreReceiptSignature=" + Masked(StoreReceiptSignature) + " AutoRedeem=" + Bool(AutoRedeem) + "]";
}

RUVO_WIRE_DEFINE(143, BasePurchaseCreateRequest);

} // namespace ruvo

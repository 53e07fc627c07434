#include "core/economy/PurchaseRequest.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

std::string PurchaseRequest::FieldsText() const
{
    using namespace CredentialText;
    return "StoreListingName=" + Plain(StoreListingName) + " StoreReceiptData=" + Masked(StoreReceiptData)
        + " StoreReceiptSignature=" + Masked(StoreReceiptSignature) + " IsDebug=" + Bool(IsDebug)
        + " TransactionId=" + Plain(TransactionId);
}

std::string PurchaseRequest::ToString() const
{
    return "[PurchaseRequest " + FieldsText() + "]";
}

RUVO_WIRE_DEFINE(127, PurchaseRequest);
RUVO_WIRE_DEFINE(128, PurchaseResponse);
RUVO_WIRE_DEFINE(129, Response<PurchaseResponse>);

} // namespace ruvo

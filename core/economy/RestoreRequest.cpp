#include "core/economy/RestoreRequest.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

std::string RestoreRequest::ToString() const
{
    using namespace CredentialText;
    return "[RestoreRequest StoreReceiptData=" + Masked(StoreReceiptData)
        + " StoreReceiptSignature=" + Masked(StoreReceiptSignature) + "]";
}

RUVO_WIRE_DEFINE(130, RestoreRequest);

} // namespace ruvo

/*
 * Builds the log-style text of a subscription purchase and defines its wire record.
 */
#include "core/economy/SubscriptionPurchaseRequest.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

std::string SubscriptionPurchaseRequest::ToString() const
{
    using namespace CredentialText;
    // IsTrial and IsRestore go through OptionalBool because unset and false must read differently.
    return "[SubscriptionPurchaseRequest " + FieldsText() + " AutoRenewal=" + Bool(AutoRenewal)
        + " IsTrial=" + OptionalBool(IsTrial) + " IsRestore=" + OptionalBool(IsRestore) + "]";
}

RUVO_WIRE_DEFINE(139, SubscriptionPurchaseRequest);

} // namespace ruvo

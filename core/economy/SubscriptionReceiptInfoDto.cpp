/*
 * Builds the receipt's text form with its credentials masked and defines its wire record.
 */
#include "core/economy/SubscriptionReceiptInfoDto.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

std::string SubscriptionReceiptInfoDto::ToString() const
{
    using namespace CredentialText;
    // Receipt and signature must stay behind Masked; Plain would print them in full.
    return "[SubscriptionReceiptInfoDto StoreListingName=" + Plain(StoreListingName) + " Receipt=" + Masked(Receipt)
        + " ReceiptSignature=" + Masked(ReceiptSignature) + " PlatformStore=" + wire::EnumToString(PlatformStore)
        + " Bundle=" + Plain(Bundle) + "]";
}

RUVO_WIRE_DEFINE(371, SubscriptionReceiptInfoDto);

} // namespace ruvo

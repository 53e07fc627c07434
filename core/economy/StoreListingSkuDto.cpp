/*
 * Builds the listing's text form, with the signature passed through Masked, and defines the wire
 * records for the listing and its extra-credit map entry.
 */
#include "core/economy/StoreListingSkuDto.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

std::string StoreListingSkuDto::ToString() const
{
    using namespace CredentialText;
    return "[StoreListingSkuDto Name=" + Plain(Name) + " IapSku=" + Plain(IapSku) + " Signature=" + Masked(Signature)
        + "]";
}

RUVO_WIRE_DEFINE(136, StoreListingSkuDto);
RUVO_WIRE_DEFINE(1282, KeyValuePair<std::string, std::shared_ptr<InventoryAdjustmentDto>>);

} // namespace ruvo

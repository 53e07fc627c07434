#pragma once

#include "core/common/messages/device/PlatformStore.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The phone store's receipt of a subscription: the listing bought, the receipt and its signature,
// the store (only the known stores are written or read) and the application's bundle id. Receipt
// and signature are purchase credentials: carried unchanged, masked in the text form.
struct SubscriptionReceiptInfoDto {
    std::optional<std::string> StoreListingName;
    std::optional<std::string> Receipt;
    std::optional<std::string> ReceiptSignature;
    ruvo::PlatformStore PlatformStore = ruvo::PlatformStore::Unknown;
    std::optional<std::string> Bundle;

    // "[SubscriptionReceiptInfoDto StoreListingName={name} Receipt={***} ReceiptSignature={***}
    // PlatformStore={name} Bundle={bundle}]".
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using S = SubscriptionReceiptInfoDto;
        return Fields(Field(1, &S::StoreListingName), Field(2, &S::Receipt), Field(3, &S::ReceiptSignature),
            Field(4, &S::PlatformStore), Field(5, &S::Bundle));
    }
};
RUVO_WIRE_DECLARE(371, SubscriptionReceiptInfoDto);

} // namespace ruvo

#pragma once

#include "core/common/messages/Request.h"
#include "core/common/messages/device/PlatformStore.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A purchase for a given user and phone store, with that store's receipt. Every scalar is always
// written; Store is checked against the known stores on writing and reading. Receipt and signature
// are purchase credentials: carried unchanged, masked in the text form. The client carries the
// record and sends none.
struct BasePurchaseCreateRequest : Request {
    bool IsDebug = false;
    std::int32_t UserId = 0;
    PlatformStore Store = PlatformStore::Unknown;
    std::optional<std::string> StoreUserId;
    std::optional<std::string> StoreReceiptData;
    std::optional<std::string> StoreReceiptSignature;
    bool AutoRedeem = false;

    // Only a purchase from GoogleCheckout needs its receipt: "StoreReceiptData is required", then
    // "StoreReceiptSignature is required", for each that is absent or empty. Any other store is valid.
    ValidationResult IsValid() const override;

    // "[BasePurchaseCreateRequest IsDebug={flag} UserId={id} Store={name} StoreUserId={id}
    // StoreReceiptData={***} StoreReceiptSignature={***} AutoRedeem={flag}]".
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using B = BasePurchaseCreateRequest;
        return Fields(Field(1, &B::IsDebug), Field(2, &B::UserId), Field(3, &B::Store), Field(4, &B::StoreUserId),
            Field(5, &B::StoreReceiptData), Field(6, &B::StoreReceiptSignature), Field(7, &B::AutoRedeem));
    }
};
RUVO_WIRE_DECLARE(143, BasePurchaseCreateRequest);

} // namespace ruvo

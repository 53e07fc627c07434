#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// Restores earlier purchases with the phone store's receipt alone. Receipt and signature are
// purchase credentials: carried unchanged, masked in the text form. The client carries the record
// and sends none.
struct RestoreRequest : Request {
    std::optional<std::string> StoreReceiptData;
    std::optional<std::string> StoreReceiptSignature;

    // "[RestoreRequest StoreReceiptData={***} StoreReceiptSignature={***}]".
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &RestoreRequest::StoreReceiptData), Field(2, &RestoreRequest::StoreReceiptSignature));
    }
};
RUVO_WIRE_DECLARE(130, RestoreRequest);

} // namespace ruvo

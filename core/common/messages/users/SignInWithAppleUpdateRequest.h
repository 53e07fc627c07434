#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// Attaches a Sign in with Apple identity to the logged-in user; no operation sends it.
class SignInWithAppleUpdateRequest : public Request {
public:
    SignInWithAppleUpdateRequest() = default;

    std::optional<std::string> UserIdentifier;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &SignInWithAppleUpdateRequest::UserIdentifier));
    }
};
RUVO_WIRE_DECLARE(267, SignInWithAppleUpdateRequest);

} // namespace ruvo

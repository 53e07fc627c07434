#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// Attaches a Google Play Games account to the logged-in user (POST "me/googleplaygames"). AuthCode
// is the authorization code of the platform's sign-in, a credential.
class GooglePlayGamesRequest : public Request {
public:
    GooglePlayGamesRequest() = default;

    std::optional<std::string> AuthCode;

    // "[GooglePlayGamesRequest AuthCode=***]".
    std::string ToString() const;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &GooglePlayGamesRequest::AuthCode)); }
};
RUVO_WIRE_DECLARE(225, GooglePlayGamesRequest);

} // namespace ruvo

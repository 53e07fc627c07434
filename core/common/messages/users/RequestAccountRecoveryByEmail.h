#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// A request for an account-recovery message to an e-mail address; no operation sends it.
class RequestAccountRecoveryByEmail : public Request {
public:
    RequestAccountRecoveryByEmail() = default;

    std::optional<std::string> Email;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &RequestAccountRecoveryByEmail::Email)); }
};
RUVO_WIRE_DECLARE(556, RequestAccountRecoveryByEmail);

} // namespace ruvo

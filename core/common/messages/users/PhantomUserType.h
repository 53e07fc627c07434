#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The kind of contact behind a game against someone who has no account yet. No value 0; any
// number passes the wire.
enum class PhantomUserType : std::int32_t { Facebook = 1, SMS = 2, Email = 3 };

constexpr auto RuvoWireEnum(PhantomUserType)
{
    using enum PhantomUserType;
    return wire::MakeEnumTable<PhantomUserType>(
        wire::EnumMode::PassThrough, {{Facebook, "Facebook"}, {SMS, "SMS"}, {Email, "Email"}});
}
RUVO_WIRE_DECLARE(254, PhantomUserType);

} // namespace ruvo

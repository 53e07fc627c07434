#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The kind of a Facebook app request. No zero value: any other number fails the write and the read.
enum class FacebookRequestType : std::int32_t { RequestAid = 1, SendAid = 2 };

constexpr auto RuvoWireEnum(FacebookRequestType)
{
    using enum FacebookRequestType;
    return wire::MakeEnumTable<FacebookRequestType>(
        wire::EnumMode::Strict, {{RequestAid, "RequestAid"}, {SendAid, "SendAid"}});
}
RUVO_WIRE_DECLARE(668, FacebookRequestType);

// One Facebook app request, as Facebook identified it, with its sender and recipient.
struct FacebookClientRequest {
    std::optional<std::string> FacebookRequestId;
    std::optional<std::string> RecipientFacebookUserId;
    std::int32_t SenderUserId = 0;
    std::optional<std::string> SenderFacebookUserId;
    std::optional<std::int64_t> ActiveTimestamp;
    std::int64_t Timestamp = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using F = FacebookClientRequest;
        return Fields(Field(1, &F::FacebookRequestId), Field(2, &F::RecipientFacebookUserId),
            Field(3, &F::SenderUserId), Field(4, &F::SenderFacebookUserId), Field(5, &F::ActiveTimestamp),
            Field(6, &F::Timestamp));
    }
};
RUVO_WIRE_DECLARE(665, FacebookClientRequest);

} // namespace ruvo

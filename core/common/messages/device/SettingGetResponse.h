#pragma once

#include "core/common/messages/Response.h"
#include "core/common/messages/SignedDto.h"
#include "core/common/messages/users/HelpShiftUserMetadata.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The server-driven game settings (GET "config"): every setting by key, as text. The signature is
// the server's, carried and stored, never verified. A new record holds an empty map.
struct SettingGetResponse : SignedDto {
    std::optional<std::map<std::string, std::optional<std::string>>> Settings
        = std::map<std::string, std::optional<std::string>>();
    std::shared_ptr<HelpShiftUserMetadata> HelpShiftMetadata;
    std::optional<std::string> Signature;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &SettingGetResponse::Settings), Field(2, &SettingGetResponse::HelpShiftMetadata),
            Field(3, &SettingGetResponse::Signature));
    }
};
RUVO_WIRE_DECLARE(336, SettingGetResponse);
RUVO_WIRE_DECLARE(337, Response<SettingGetResponse>);

} // namespace ruvo

#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One action that the server rejected: its Id, the server's error code and text, passed on unchanged.
struct FailedClientActionInfo {
    std::optional<std::string> Id;
    std::int32_t ErrorCode = 0;
    std::optional<std::string> Message;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &FailedClientActionInfo::Id), Field(2, &FailedClientActionInfo::ErrorCode),
            Field(3, &FailedClientActionInfo::Message));
    }
};
RUVO_WIRE_DECLARE(253, FailedClientActionInfo);

} // namespace ruvo

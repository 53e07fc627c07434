#pragma once

#include "core/common/ClientVersion.h"
#include "core/common/messages/device/Platform.h"
#include "core/common/messages/device/PlatformStore.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// Where a commodity applies: an application bundle ("Unknown" or none: any), a client version range
// (minimum inclusive, maximum exclusive, none: unbounded), a platform (Unknown or All: any) and a store
// (Unknown: any).
struct TargetDto {
    std::optional<std::string> Bundle;
    std::optional<ClientVersion> MinimumClientVersion;
    std::optional<ClientVersion> MaximumClientVersion;
    ruvo::Platform Platform = ruvo::Platform::Unknown;
    PlatformStore Store = PlatformStore::Unknown;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &TargetDto::Bundle), Field(2, &TargetDto::MinimumClientVersion),
            Field(3, &TargetDto::MaximumClientVersion), Field(4, &TargetDto::Platform), Field(5, &TargetDto::Store));
    }
};
RUVO_WIRE_DECLARE(522, TargetDto);

} // namespace ruvo

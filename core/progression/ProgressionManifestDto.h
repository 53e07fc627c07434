#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/ProgressionLevelDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The level table of one progression, by level number (an entry whose level is absent writes only
// its key).
struct ProgressionManifestDto {
    std::optional<std::map<std::int32_t, std::shared_ptr<ProgressionLevelDto>>> Levels;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using M = ProgressionManifestDto;
        return Fields(Field(1, &M::Levels), Field(2, &M::Version));
    }
};
RUVO_WIRE_DECLARE(429, ProgressionManifestDto);
RUVO_WIRE_DECLARE(430, Response<ProgressionManifestDto>);
RUVO_WIRE_DECLARE(1298, KeyValuePair<std::int32_t, std::shared_ptr<ProgressionLevelDto>>);

} // namespace ruvo

/*
 * Declares the reply that nests two maps, progression name to manifest and then level number to
 * level, with its wire registrations.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/ProgressionManifestDto.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The level tables of every progression, by progression name.
struct ProgressionManifestResponse {
    std::optional<std::map<std::string, std::shared_ptr<ProgressionManifestDto>>> Progression;
    // Separate from the Version that each manifest in the map has of its own.
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using M = ProgressionManifestResponse;
        // The numbers identify the fields on the wire, so renaming a member is harmless but
        // renumbering is not.
        return Fields(Field(1, &M::Progression), Field(2, &M::Version));
    }
};
RUVO_WIRE_DECLARE(431, ProgressionManifestResponse);
RUVO_WIRE_DECLARE(432, Response<ProgressionManifestResponse>);
RUVO_WIRE_DECLARE(1299, KeyValuePair<std::string, std::shared_ptr<ProgressionManifestDto>>);

} // namespace ruvo

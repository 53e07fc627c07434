/*
 * Declares the reply that maps progression names to the player's state, with the registrations for
 * its envelope and map entry.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/ProgressionDto.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// A player's state on every progression, by progression name.
struct ProgressionResponse {
    std::optional<std::map<std::string, std::shared_ptr<ProgressionDto>>> Progression;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ProgressionResponse::Progression));
    }
};
RUVO_WIRE_DECLARE(433, ProgressionResponse);
RUVO_WIRE_DECLARE(434, Response<ProgressionResponse>);
// The map's key and value pair has a registration of its own, numbered apart from the record's.
RUVO_WIRE_DECLARE(1300, KeyValuePair<std::string, std::shared_ptr<ProgressionDto>>);

} // namespace ruvo

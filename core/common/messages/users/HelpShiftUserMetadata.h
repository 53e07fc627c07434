#pragma once

#include "core/common/messages/StringSet.h"
#include "core/wire/Record.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo {

// What the customer-support service is told about a user: a set of tags and key-value metadata.
// A new record holds an empty set and an empty map.
struct HelpShiftUserMetadata {
    std::optional<std::set<std::string>> Tags = std::set<std::string>();
    std::optional<std::map<std::string, std::optional<std::string>>> Metadata
        = std::map<std::string, std::optional<std::string>>();

    // The wire carries the set as a repeated string; reading adds each tag once.
    std::optional<std::vector<std::string>> WireTags() const { return StringSet::ToWire(Tags); }
    void SetWireTags(std::optional<std::vector<std::string>> tags) { Tags = StringSet::FromWire(std::move(tags)); }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using H = HelpShiftUserMetadata;
        return Fields(Property(1, &H::WireTags, &H::SetWireTags), Field(2, &H::Metadata));
    }
};
RUVO_WIRE_DECLARE(332, HelpShiftUserMetadata);

} // namespace ruvo

#pragma once

#include "core/common/messages/StringSet.h"
#include "core/wire/Record.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo {

// The features that the player forced on on this device, kept in the disk cache. A new record
// holds an empty set.
struct PersistentFeatureOverrideCollection {
    std::optional<std::set<std::string>> PersistentFeaturesOverrides = std::set<std::string>();

    // The wire carries the set as a repeated string; reading adds each name once.
    std::optional<std::vector<std::string>> WireOverrides() const
    {
        return StringSet::ToWire(PersistentFeaturesOverrides);
    }
    void SetWireOverrides(std::optional<std::vector<std::string>> names)
    {
        PersistentFeaturesOverrides = StringSet::FromWire(std::move(names));
    }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using P = PersistentFeatureOverrideCollection;
        return Fields(Property(1, &P::WireOverrides, &P::SetWireOverrides));
    }
};
RUVO_WIRE_DECLARE(569, PersistentFeatureOverrideCollection);

} // namespace ruvo

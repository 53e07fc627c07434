#pragma once

#include "core/common/messages/Response.h"
#include "core/common/messages/StringSet.h"
#include "core/wire/Record.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo {

// The names of the features that the server rolls out to this player (GET "config/features").
// A new record has no set (absent, not empty).
struct FeatureManifestResponse {
    std::optional<std::set<std::string>> Manifest;

    // The wire carries the set as a repeated string; reading adds each name once.
    std::optional<std::vector<std::string>> WireManifest() const { return StringSet::ToWire(Manifest); }
    void SetWireManifest(std::optional<std::vector<std::string>> names)
    {
        Manifest = StringSet::FromWire(std::move(names));
    }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Property(1, &FeatureManifestResponse::WireManifest, &FeatureManifestResponse::SetWireManifest));
    }
};
RUVO_WIRE_DECLARE(27, FeatureManifestResponse);
RUVO_WIRE_DECLARE(28, Response<FeatureManifestResponse>);

} // namespace ruvo

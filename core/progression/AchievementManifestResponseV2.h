#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/Achievement.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The achievement manifest the client requests: every definition and the manifest's version, which
// the client sends back as "version". Without the list the client keeps the copy it holds.
struct AchievementManifestResponseV2 {
    std::optional<std::vector<std::shared_ptr<Achievement>>> Achievements;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &AchievementManifestResponseV2::Achievements), Field(2, &AchievementManifestResponseV2::Version));
    }
};
RUVO_WIRE_DECLARE(38, AchievementManifestResponseV2);
RUVO_WIRE_DECLARE(39, Response<AchievementManifestResponseV2>);

} // namespace ruvo

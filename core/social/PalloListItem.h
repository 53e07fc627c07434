#pragma once

#include "core/economy/EquippedVanityItems.h"
#include "core/social/PresenceDto.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// One friends-list entry.
// Only the members that player conversions read; completed by its own messages.
struct PalloListItem {
    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    std::optional<std::string> PictureUrlSmall;
    std::optional<std::string> PictureUrlMedium;
    std::optional<std::string> PictureUrlLarge;
    std::int32_t Level = 0;
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems;
    std::shared_ptr<PresenceDto> Presence;
};

} // namespace ruvo

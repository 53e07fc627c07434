#pragma once

#include "core/economy/EquippedVanityItems.h"
#include "core/social/PresenceDto.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// A user suggested as an opponent.
// Only the members that player conversions read; completed by its own messages.
struct SuggestedUser {
    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    std::optional<std::string> PictureSmall;
    std::optional<std::string> PictureMedium;
    std::optional<std::string> PictureLarge;
    std::int32_t StarLevel = 0;
    std::shared_ptr<PresenceDto> Presence;
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems;
};

} // namespace ruvo

#pragma once

#include "core/economy/EquippedVanityItems.h"
#include "core/social/PresenceDto.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// A friend of the device user.
// Only the members that player conversions read; completed by its own messages.
struct FriendDto {
    std::optional<std::int32_t> UserId;
    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    std::optional<std::string> PictureUrlLarge;
    std::optional<std::int32_t> Level;
    std::shared_ptr<PresenceDto> Presence;
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems;
};

} // namespace ruvo

#pragma once

#include <optional>
#include <string>

namespace ruvo {

// A social-network friend who can be invited.
// Only the members that player conversions read; completed by its own messages.
struct InvitableFriendDto {
    std::optional<std::string> Name;
    std::optional<std::string> PictureUrl;
};

} // namespace ruvo
